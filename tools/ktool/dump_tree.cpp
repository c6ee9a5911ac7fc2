/*
 * Builds dump trees with the four node makers and Put or Append, then prints a root object either
 * as indented text or as JSON. For text, Block decides for each entry whether its value gets its
 * own indented block or stays on the key's line, and Inline writes everything that stays on one
 * line. Json, Inline and Block all recurse to any depth. An object's keys and items are read in
 * pairs by index, and Put keeps the two vectors the same length.
 */
#include "tools/ktool/dump_tree.h"

#include <cstdio>
#include <utility>

namespace {

// Only the first item is checked, so a list such as [object, 5] is still printed one item a line.
bool IsListOfObjects(const DumpNode& node) {
  return node.kind == DumpNode::Kind::List && !node.items.empty() && node.items[0].kind == DumpNode::Kind::Object;
}

std::string TextLine(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    // Bytes from 0x80 up pass through, so UTF-8 text stays whole; only C0 controls and DEL become
    // '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return line;
}

// A value on one line: objects as "{key: value, ...}", lists as "[value, ...]".
std::string Inline(const DumpNode& node, bool braces = true) {
  switch (node.kind) {
    case DumpNode::Kind::Number: return std::to_string(node.number);
    case DumpNode::Kind::Text: return TextLine(node.text);
    case DumpNode::Kind::List: {
      std::string out = "[";
      // Nested objects always keep their braces; only an item printed by Block's list branch loses
      // its outer pair, e.g. {a: 1, b: [2]} becomes "a: 1, b: [2]".
      for (std::size_t i = 0; i < node.items.size(); ++i) out += (i ? ", " : "") + Inline(node.items[i]);
      return out + "]";
    }
    case DumpNode::Kind::Object: {
      std::string out = braces ? "{" : "";
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        out += (i ? ", " : "") + node.keys[i] + ": " + Inline(node.items[i]);
      }
      return out + (braces ? "}" : "");
    }
  }
  return "";
}

void Block(const DumpNode& object, const std::string& indent, std::string* out) {
  for (std::size_t i = 0; i < object.items.size(); ++i) {
    const std::string& key = object.keys[i];
    const DumpNode& value = object.items[i];
    // An empty object falls to the last branch and prints as "key: {}", just as an empty list
    // prints as "key: []".
    if (value.kind == DumpNode::Kind::Object && !value.items.empty()) {
      *out += indent + key + ":\n";
      Block(value, indent + "  ", out);
    } else if (IsListOfObjects(value)) {
      *out += indent + key + ":\n";
      for (const DumpNode& item : value.items) *out += indent + "  - " + Inline(item, false) + "\n";
    } else {
      *out += indent + key + ": " + Inline(value) + "\n";
    }
  }
}

void Json(const DumpNode& node, std::string* out) {
  switch (node.kind) {
    case DumpNode::Kind::Number: *out += std::to_string(node.number); return;
    case DumpNode::Kind::Text:
      *out += '"';
      for (const char c : node.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
          *out += '\\';
          *out += c;
        } else if (c == '\n') {
          *out += "\\n";
        } else if (c == '\t') {
          *out += "\\t";
        } else if (c == '\r') {
          *out += "\\r";
        } else if (byte < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          *out += escaped;
        } else {
          *out += c;
        }
      }
      *out += '"';
      return;
    case DumpNode::Kind::List:
      *out += '[';
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        if (i) *out += ',';
        Json(node.items[i], out);
      }
      *out += ']';
      return;
    case DumpNode::Kind::Object:
      *out += '{';
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        if (i) *out += ',';
        // Keys go through the same escaping as texts, by way of a temporary text node.
        Json(DumpText(node.keys[i]), out);
        *out += ':';
        Json(node.items[i], out);
      }
      *out += '}';
      return;
  }
}

}  // namespace

DumpNode DumpNumber(long long value) {
  DumpNode node;
  node.kind = DumpNode::Kind::Number;
  node.number = value;
  return node;
}

DumpNode DumpText(std::string utf8) {
  DumpNode node;
  node.kind = DumpNode::Kind::Text;
  node.text = std::move(utf8);
  return node;
}

// A default node is already an empty object, since Kind defaults to Object.
DumpNode DumpObject() { return DumpNode(); }

DumpNode DumpList() {
  DumpNode node;
  node.kind = DumpNode::Kind::List;
  return node;
}

DumpNode& Put(DumpNode& object, const std::string& key, DumpNode value) {
  object.keys.push_back(key);
  object.items.push_back(std::move(value));
  // The reference points into items, so a later push_back that reallocates leaves it dangling.
  return object.items.back();
}

DumpNode& Append(DumpNode& list, DumpNode value) {
  list.items.push_back(std::move(value));
  return list.items.back();
}

std::string DumpAsText(const DumpNode& root) {
  std::string out;
  // The root's entries print at the top level with no indent and no enclosing braces.
  Block(root, "", &out);
  return out;
}

std::string DumpAsJson(const DumpNode& root) {
  std::string out;
  Json(root, &out);
  return out + "\n";
}
