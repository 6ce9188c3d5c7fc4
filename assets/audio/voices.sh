# shellcheck shell=bash
# The combo praise, read by build.sh: a synthesised word, raised and doubled, over a chime that
# grows with the praise.

# praise WORD PITCH_HZ CHIME [SPELLING, where the synthesiser misreads the word]
praise() {
  local celesta=8 seconds
  # Spoken slowly and then sped up, which makes the speaker sound smaller as well as higher.
  flite -voice slt --setf duration_stretch=1.3 --setf int_f0_target_mean="$2" \
    --setf int_f0_target_stddev=42 -t "${4:-$1}!" -o "$work/word.wav"
  sox "$work/word.wav" "${float[@]}" "$work/spoken.wav" gain -n -12 speed 1.14 rate $rate \
    silence 1 0.005 0.3% reverse silence 1 0.005 0.3% fade h 0.02 reverse fade h 0.005
  seconds=$(calc "$(soxi -D "$work/spoken.wav") + 0.6")
  layer 0.08 0 "$work/spoken.wav" highpass 120 equalizer 2800 1q 3 \
    compand 0.005,0.08 -60,-60,-32,-26,0,-14 chorus 0.8 0.9 22 0.25 0.8 1.5 -s \
    treble -10 6000
  notes 0 -11 $celesta 65 "$3"
  mixdown "voices/${1,,}" "$seconds" -12
}

praise Nice 205 "c'g'6"
praise Yummy 212 "c'e'g'6"
praise Splendid 218 "c'e'g'c''6"
praise Scrumptious 224 "gc'e'g'c''8"
praise Marvellous 230 "gc'e'g'a'c''e''8" Marvelous
