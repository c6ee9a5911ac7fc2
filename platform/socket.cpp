/*
 * Implements TradeSocket over POSIX sockets. Every descriptor is non-blocking, and every wait goes
 * through WaitFor, which polls the socket together with the read end of a self-pipe. Wake writes a
 * byte into that pipe, which then stays readable, so each current and later wait returns false
 * until Rearm drains it. listener_ and socket_ are atomics, so Close and CloseFd can swap them to
 * -1 and the descriptor is closed once. Send holds sendMutex_. The free functions read the
 * interfaces, parse dotted addresses and check that a host name resolves.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {
namespace {

// How long a send waits for room in a full send buffer before the connection counts as lost.
constexpr int kSendStallMs = 5000;

// If the flags cannot be read, the descriptor is left as it is.
void SetNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL, 0);
  if (flags != -1) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

void CloseFd(std::atomic<int>& fd) {
  // exchange hands the old descriptor to only one caller, so it is closed once.
  const int old = fd.exchange(-1);
  if (old != -1) ::close(old);
}

sockaddr_in MakeAddress(std::uint32_t address, std::uint16_t port) {
  // Address and port come in host order and are stored in network order.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(address);
  return a;
}

}  // namespace

TradeSocket::TradeSocket() {
  int fds[2];
  // Without a pipe both ends stay -1, and WaitFor then refuses every wait, so each waiting
  // operation fails.
  if (::pipe(fds) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    SetNonBlocking(wakeRead_);
    SetNonBlocking(wakeWrite_);
    // Close-on-exec keeps the pipe out of programs started with exec.
    fcntl(wakeRead_, F_SETFD, FD_CLOEXEC);
    fcntl(wakeWrite_, F_SETFD, FD_CLOEXEC);
  }
}

TradeSocket::~TradeSocket() {
  Close();
  if (wakeRead_ != -1) ::close(wakeRead_);
  if (wakeWrite_ != -1) ::close(wakeWrite_);
}

void TradeSocket::Rearm() {
  char drain[64];
  // Reads until the pipe is empty; the read end is non-blocking, so the loop ends instead of
  // waiting.
  while (wakeRead_ != -1 && ::read(wakeRead_, drain, sizeof drain) > 0) {
  }
}

void TradeSocket::Wake() {
  if (wakeWrite_ == -1) return;
  const char byte = 1;
  // When the pipe is full the write fails, but the pipe is already readable then, so the wake
  // still holds.
  [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &byte, 1);
}

bool TradeSocket::WaitFor(int fd, short events, int timeoutMs) {
  if (fd == -1 || wakeRead_ == -1) return false;
  for (;;) {
    pollfd fds[2] = {{fd, events, 0}, {wakeRead_, POLLIN, 0}};
    const int n = ::poll(fds, 2, timeoutMs);
    // A signal restarts the poll with the full timeout.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (fds[1].revents != 0) return false;  // woken: stays woken until Rearm
    return fds[0].revents != 0;
  }
}

int TradeSocket::Listen(std::uint16_t port) {
  Close();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd == -1) return -1;
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in address = MakeAddress(INADDR_ANY, port);
  // A backlog of one, since only one partner is taken.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0) {
    ::close(fd);
    return -1;
  }
  // Non-blocking, so an accept after a readiness that found no connection returns at once instead
  // of hanging.
  SetNonBlocking(fd);
  listener_.store(fd);
  return 0;
}

int TradeSocket::Accept() {
  const int listener = listener_.load();
  int fd = -1;
  // Transient errors, such as a partner that gave up between the poll and the accept, go back to
  // waiting; any other error ends the loop.
  while (fd == -1 && WaitFor(listener, POLLIN, -1)) {
    fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd == -1 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) break;
  }
  // The listener is closed whether a partner came or not.
  CloseFd(listener_);
  if (fd == -1) return -1;
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  socket_.store(fd);
  return 0;
}

int TradeSocket::Connect(std::uint32_t address, std::uint16_t port) {
  Close();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
  if (fd == -1) return -1;
  const sockaddr_in to = MakeAddress(address, port);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    int error = errno;
    // A non-blocking connect normally reports EINPROGRESS, and the outcome is read from SO_ERROR
    // once the socket is writable. A woken or failed wait leaves error at EINPROGRESS, so the
    // connect fails.
    if (error == EINPROGRESS && WaitFor(fd, POLLOUT, -1)) {
      socklen_t size = sizeof error;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = EIO;
    }
    if (error != 0) {
      ::close(fd);
      return -1;
    }
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  socket_.store(fd);
  return 0;
}

std::size_t TradeSocket::Send(const void* data, std::size_t length) {
  // The mutex keeps the bytes of two concurrent sends from interleaving.
  std::lock_guard<std::mutex> lock(sendMutex_);
  const int fd = socket_.load();
  if (fd == -1) return 0;
  const auto* bytes = static_cast<const char*>(data);
  std::size_t sent = 0;
  while (sent < length) {
    // MSG_NOSIGNAL turns a broken connection into an error instead of SIGPIPE.
    const ssize_t n = ::send(fd, bytes + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A full buffer waits up to kSendStallMs for room; a timeout, a failure or a wake returns 0
    // even after a partial send.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, kSendStallMs)) continue;
    return 0;
  }
  return sent;
}

std::size_t TradeSocket::Recv(void* buffer, std::size_t length) {
  const int fd = socket_.load();
  // A zero length returns at once, without waiting.
  if (length == 0) return 0;
  // WaitFor refuses fd -1, so with no connection this returns 0 at once.
  while (WaitFor(fd, POLLIN, -1)) {
    const ssize_t n = ::recv(fd, buffer, length, MSG_DONTWAIT);
    if (n > 0) return static_cast<std::size_t>(n);
    if (n == 0) return 0;
    // A readiness that turns out empty gives EAGAIN and goes back to waiting.
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return 0;
  }
  return 0;
}

void TradeSocket::Close() {
  // exchange leaves socket_ at -1 before the close, so IsConnected turns false and later sends
  // find no connection.
  const int fd = socket_.exchange(-1);
  if (fd != -1) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
  CloseFd(listener_);
}

std::string GetLocalAddressText() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::string();
  // Starts at loopback, which is kept when only loopback addresses exist.
  std::string found = "127.0.0.1";
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    // Skips the whole 127.x.x.x range, not only 127.0.0.1.
    if ((ntohl(a->sin_addr.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text)) {
      found = text;
      break;
    }
  }
  ::freeifaddrs(list);
  return found;
}

bool ParseIpAddress(const std::string& text, std::uint32_t* address) {
  in_addr a{};
  if (::inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
  *address = ntohl(a.s_addr);
  return true;
}

bool ResolveHostName(const std::string& name) {
  addrinfo* found = nullptr;
  // An empty name is refused before any lookup; on success the result is freed at once, since only
  // the success matters.
  if (name.empty() || ::getaddrinfo(name.c_str(), nullptr, nullptr, &found) != 0) return false;
  ::freeaddrinfo(found);
  return true;
}

}  // namespace plat
