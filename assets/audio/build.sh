#!/usr/bin/env bash
# Renders the game's audio from its recipes. The Ogg files are committed, so run this only after
# changing a recipe.
#
#   assets/audio/build.sh [music] [sounds] [voices]      (default: all three)
#
# Needs: sox abcmidi fluidsynth fluid-soundfont-gm flite vorbis-tools
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")"

export LC_ALL=C
export SOX_OPTS="-R -V1"  # the same noise on every run
readonly soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
readonly rate=44100
readonly float=(-e floating-point -b 32)
readonly peak_limit_db=-3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"%.10g\", $1 }"; }

# measure WAV LABEL: a figure of sox's statistics. Padded, as its running RMS skips the first 0.25 s.
measure() { sox "$1" -n pad 0.3 0.1 stats 2>&1 | sed -n "s/^$2 *\([^ ]*\).*/\1/p"; }

# render ABC WAV: plays a score, dry, on the General MIDI instruments.
render() {
  abc2midi "$1" -quiet -o "$work/score.mid" >"$work/score.log"
  if grep -E 'Error|Warning' "$work/score.log" >&2; then exit 1; fi
  fluidsynth -niq -R 0 -C 0 -g 0.4 -r $rate -O float -o synth.dynamic-sample-loading=1 \
    -F "$2" "$soundfont" "$work/score.mid"
}

# publish WAV NAME LABEL DB: writes NAME.ogg with the figure LABEL at DB, or as near to it as the
# peak limit allows.
publish() {
  local wanted room
  wanted=$(calc "$4 - ($(measure "$1" "$3"))")
  room=$(calc "$peak_limit_db - ($(measure "$1" 'Pk lev dB'))")
  sox "$1" -b 16 "$work/final.wav" gain "$(calc "($wanted < $room ? $wanted : $room)")"
  oggenc -Q -q 4 --serial 1 -o "$2.ogg" "$work/final.wav"
}

# ---- Music --------------------------------------------------------------------------------------

# A score states its length ("N:Loop of 96 beats"). Whatever still rings after the last beat is laid
# over the start, just as it would sound if the band played on, so the loop has no seam.
build_music() {
  local score beats tempo period
  for score in scores/*.abc; do
    beats=$(sed -n 's/^N:Loop of \([0-9]*\) beats/\1/p' "$score")
    tempo=$(sed -n 's/^Q:.*=//p' "$score")
    period=$((beats * 60 * rate / tempo))s
    render "$score" "$work/dry.wav"
    sox "$work/dry.wav" "$work/wet.wav" pad 0 5 highpass 40 treble -2 7000 reverb 50 55 80 100 15 -3
    sox "$work/wet.wav" "$work/body.wav" trim 0 "$period"
    sox "$work/wet.wav" "$work/tail.wav" trim "$period"
    sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"
    publish "$work/loop.wav" "music/$(basename "$score" .abc)" 'RMS lev dB' -20
  done
}

# ---- Layers, from which sounds.sh and voices.sh build a clip ------------------------------------
# Each begins with AT, its start in seconds, and DB, its peak against the clip's other layers.

layers=()

# layer AT DB WAV [EFFECT...]
layer() {
  local file=$work/layer_${#layers[@]}.wav
  sox "$3" "${float[@]}" -c 1 -r $rate "$file" "${@:4}" gain -n $(($2 - 12)) pad "$1"
  layers+=("$file")
}

# notes AT DB PROGRAM STEP ABC: a phrase on a General MIDI instrument, STEP milliseconds to a note.
notes() {
  printf '%s\n' X:1 M:none L:1/4 "Q:1/4=$((60000 / $4))" K:C "%%MIDI program $3" \
    '%%MIDI beat 90 90 90 1' '%%MIDI chordattack 0' "$5" >"$work/phrase.abc"
  render "$work/phrase.abc" "$work/raw.wav"
  layer "$1" "$2" "$work/raw.wav" remix - silence 1 1s 0.01%
}

# blip AT DB SECONDS FROM TO: a gliding sine that dies away; a bubble going up, a thud going down.
blip() {
  sox -r $rate -n "$work/raw.wav" synth "$3" sine "$4/$5" gain -6 fade h 0.003 fade t 0 "$3" "$3"
  layer "$1" "$2" "$work/raw.wav" fade t 0 "$3" "$3"
}

# noise AT DB SECONDS ATTACK LOW HIGH [EFFECT...]: a band of noise; a crunch, or slowly, a whoosh.
noise() {
  local decay
  decay=$(calc "$3 - $4 - 0.001")
  sox -r $rate -n "$work/raw.wav" synth "$3" pinknoise gain -9 highpass "$5" lowpass "$6" \
    fade t "$4" "$3" "$decay"
  layer "$1" "$2" "$work/raw.wav" fade t 0 "$3" "$decay" "${@:7}"
}

# mixdown NAME SECONDS DB: mixes the layers so far in a small room; the loudest moment comes to DB.
mixdown() {
  local inputs=() file
  sox -r $rate -n "$work/bed.wav" trim 0 "$2"
  for file in "$work/bed.wav" "${layers[@]}"; do inputs+=(-v 1 "$file"); done
  sox -m "${inputs[@]}" "${float[@]}" "$work/mix.wav" highpass 50 lowpass 10000 \
    reverb 30 60 45 0 0 -5 channels 1 fade h 0.001 "$2" "$(calc "$2 * 0.4")"
  publish "$work/mix.wav" "$1" 'RMS Pk dB' "$3"
  layers=()
}

(($#)) || set -- music sounds voices
for group; do
  case $group in
    music) build_music ;;
    sounds | voices) source "./$group.sh" ;;
    *) echo "usage: $0 [music] [sounds] [voices]" >&2 && exit 2 ;;
  esac
done
