#!/usr/bin/env bash
# Fails, naming the file, when a clip of data/audio.json is missing, unreadable, clipped or silent.
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C

readonly table=../../data/audio.json
readonly clipped_db=-0.1
readonly silent_db=-45

# Every text of the table that is neither a member's name nor the value of "name" is a path.
clips=$(sed -E 's/"name" *: *"[^"]*"//g; s/"[a-z]+" *://g' "$table" | grep -o '"[^"]*"' | tr -d '"') ||
  { echo "data/audio.json: lists no clips" >&2 && exit 1; }

fault_of() {
  local stats
  if [[ ! -f $1 ]]; then
    echo "is missing"
  elif ! stats=$(sox "$1" -n stats 2>&1); then
    echo "cannot be decoded"
  else
    awk -v clipped=$clipped_db -v silent=$silent_db '
      /^Pk lev dB/ { peak = $4 }
      END {
        if (peak == "" || peak == "-inf" || peak + 0 < silent) print "is silent"
        else if (peak + 0 > clipped) print "clips (peak " peak " dB)"
      }' <<<"$stats"
  fi
}

status=0
for clip in $clips; do
  fault=$(fault_of "$clip.ogg")
  if [[ -n $fault ]]; then
    echo "assets/audio/$clip.ogg $fault" >&2
    status=1
  fi
done
exit $status
