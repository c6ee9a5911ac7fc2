#!/usr/bin/env bash
# The 43 sound effects are required at start-up: an archive that lacks one stops the start with the
# message about the sound system, also without a sound device.
source "$(dirname "$0")/lib.sh"

export E2E_DIR="$(cd "$(dirname "$0")" && pwd)"
dir="$WORK/game"
make_program_dir "$dir"
# data.qz7 with effects 0 to 11 only, written by the independent archive writer.
python3 - "$dir/data.qz7" <<'PY'
import struct, sys, os
sys.path.insert(0, os.environ["E2E_DIR"])
from qz7_format import write_archive
samples = b"\x00\x10" * 64
fmt = struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16)
body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
wav = b"RIFF" + struct.pack("<I", len(body)) + body
write_archive(sys.argv[1], b"Data", [([b"se%02d.wav" % n], wav, False) for n in range(12)])
PY

for driver in dummy no-such-driver; do
  SDL_AUDIODRIVER=$driver run_game kestrel2x "$dir" "answer ok"
  expect_status 0
  expect_log "msgbox type=0x00"
  expect_log "効果音を再生できません"
  expect_no_log "task 4"
  expect_log "exit 0"
done
echo "1 passed, 0 failed"
