# shellcheck shell=bash
# The sound effects, read by build.sh, which explains the layers. They keep to C D E G A, the five
# notes common to the keys of all the music, so that any of them can sound over any other.

celesta=8 glockenspiel=9 music_box=10 vibraphone=11 marimba=12 xylophone=13 pizzicato=45 harp=46
flute=73 kalimba=108

# Levels in dB: the more often a sound is heard, the softer it is.
faint=-32 soft=-21 normal=-18 strong=-15

# sound NAME SECONDS LEVEL
sound() { mixdown "sounds/$1" "$2" "$3"; }

# ---- Pieces ----

variant=0
for hz in 262 294 330 392; do
  blip 0 0 0.07 $((hz * 5 / 4)) $((hz * 3 / 4))
  noise 0 -16 0.02 0.001 900 2500
  sound "chip_hit_$((++variant))" 0.12 $faint
done

variant=0
for pair in c:523 d:587 e:659 g:784; do
  blip 0 -2 0.07 $((${pair#*:} * 2 / 3)) $((${pair#*:} * 2))
  noise 0.005 -10 0.09 0.002 2000 7000 tremolo 70 80
  notes 0.02 0 $marimba 150 "${pair%:*}"
  notes 0.04 -13 $celesta 150 "${pair%:*}'"
  sound "chip_crush_$((++variant))" 0.38 $soft
done

variant=0
for phrase in Gc Ad ce; do
  noise 0 -9 0.14 0.05 900 4000
  notes 0 0 $kalimba 60 $phrase
  sound "swap_success_$((++variant))" 0.3 $soft
done

notes 0 0 $marimba 110 'EC'
blip 0.1 -6 0.14 262 196
sound swap_failed 0.4 $soft

notes 0 0 $harp 45 "CEGcAGEGcegac'4"
noise 0 -8 0.7 0.3 1200 6000 tremolo 18 90
sound shuffle 1.05 $normal

blip 0 0 0.16 220 82
noise 0 0 0.3 0.002 300 3000 tremolo 34 85
notes 0 -7 $xylophone 60 'G,C'
sound stone_crush 0.42 $normal

notes 0 0 $music_box 70 "gc'e'3"
noise 0 -18 0.3 0.1 5000 10000
sound sugar_create 0.6 $soft

notes 0 0 $celesta 60 "cegc'[e'g']5"
noise 0 -10 0.4 0.005 3500 9000 tremolo 45 80
sound sugar_crush 0.85 $normal

blip 0 -2 0.22 330 1320
notes 0.04 0 $vibraphone 45 "ad'a'3"
sound teleport 0.42 $soft

# ---- Power-ups ----

blip 0 -3 0.18 196 523
notes 0.05 0 $vibraphone 65 'CG[ce]5'
sound create_bomb 0.65 $normal

noise 0 -9 0.22 0.14 1500 7000
notes 0.02 0 $celesta 50 "dgad'5"
sound create_cross_bomb 0.65 $normal

notes 0 -2 $harp 40 "CEGcegc'6"
notes 0.24 0 $celesta 80 "[c'e']g'c''5"
sound create_color_bomb 1.0 $normal

notes 0 0 $vibraphone 90 "[Ac][ce][ea]5"
notes 0.18 -5 $glockenspiel 70 "ae'4"
sound rainbow_heart_create 0.9 $normal

blip 0 -3 0.08 784 1319
blip 0.09 -3 0.08 880 1568
notes 0.04 0 $flute 55 "gagac'2"
noise 0 -12 0.35 0.1 400 1800 tremolo 28 100
sound ladybird_create 0.55 $soft

variant=0
for pair in C:165 G,:147 A,:175; do
  blip 0 0 0.4 "${pair#*:}" 55
  noise 0 -1 0.5 0.004 120 1600
  notes 0 -5 $marimba 200 "${pair%:*}"
  noise 0.06 -16 0.45 0.02 3000 8000 tremolo 30 90
  sound "bomb_crush_$((++variant))" 0.65 $strong
done

variant=0
for phrase in "c'agedc" "d'c'aged" "e'd'c'age"; do
  blip 0 -5 0.3 1568 262
  noise 0 0 0.5 0.05 700 5500
  notes 0.02 -4 $celesta 38 "$phrase"
  sound "cross_bomb_crush_$((++variant))" 0.62 $normal
done

blip 0 -1 0.5 196 65
noise 0 -7 0.9 0.15 2000 8000 tremolo 22 70
notes 0 0 $vibraphone 700 '[CGe]'
notes 0.05 -2 $celesta 45 "cegac'd'e'g'a'c''6"
sound color_bomb_crush 1.25 $strong

blip 0 -3 0.25 262 98
notes 0 0 $harp 40 "A,EAceac'e'6"
notes 0.25 -3 $glockenspiel 70 "e'c'ae4"
sound rainbow_heart_crush 1.1 $strong

blip 0 0 0.12 880 220
noise 0 -6 0.14 0.002 1000 5000
notes 0.03 -2 $xylophone 55 'eg2'
sound ladybird_crush 0.42 $normal

noise 0 0 0.4 0.004 1500 7000 tremolo 55 100
blip 0 -6 0.18 2093 392
blip 0.04 -4 0.3 147 73
notes 0.03 -7 $glockenspiel 35 "a'e'g'd'3"
sound lightning 0.6 $normal

# ---- Blockers ----

variant=0
for note in G, A, C; do
  notes 0 -2 $marimba 90 $note
  noise 0 0 0.11 0.001 600 4000 tremolo 60 70
  sound "block_hit_$((++variant))" 0.25 $soft

  blip 0 -3 0.12 247 110
  notes 0 -3 $marimba 70 "${note}E"
  noise 0 0 0.32 0.002 700 5000 tremolo $((26 + 6 * variant)) 90
  sound "block_crush_$variant" 0.42 $normal
done

variant=0
for hz in 196 220 262; do
  blip 0 0 0.1 $((hz * 2)) $hz
  blip 0.06 -3 0.14 $hz $((hz * 2))
  sound "jelly_hit_$((++variant))" 0.26 $soft

  noise 0 -7 0.16 0.01 600 2600 tremolo 40 90
  blip 0 0 0.1 $hz $((hz * 3))
  blip 0.07 -2 0.08 $((hz * 2)) $((hz * 4))
  blip 0.13 -6 0.07 $((hz * 3)) $((hz * 6))
  sound "jelly_crush_$variant" 0.32 $soft
done

blip 0 0 0.16 131 262
blip 0.11 -1 0.2 165 330
noise 0 -12 0.3 0.15 300 1400 tremolo 20 80
sound weed_create 0.42 $soft

noise 0 0 0.2 0.004 1200 5000 tremolo 48 90
notes 0 -1 $pizzicato 70 'EA'
sound weed_crush 0.38 $normal

noise 0 0 0.03 0.001 1200 6000
noise 0.045 -1 0.16 0.001 700 4000 tremolo 65 100
notes 0.04 -3 $xylophone 60 'AE'
sound branch_crush 0.35 $normal

# ---- The course of a level ----

notes 0 0 $celesta 80 "g2c'e'g'6"
blip 0 -8 0.3 392 1047
sound booster 0.8 $normal

notes 0 0 $harp 70 "GAcdegac'd'e'6"
notes 0.6 -4 $glockenspiel 120 "c'e'g'5"
noise 0.1 -20 1.2 0.6 4000 9000 tremolo 14 70
sound magic_finger 1.6 $normal

variant=0
for note in "c'" "d'" "e'"; do
  notes 0 0 $celesta 120 "$note"
  blip 0 -8 0.04 784 1568
  sound "collect_$((++variant))" 0.3 $soft
done

notes 0 0 $xylophone 110 'ae'
sound time_warning 0.35 $normal

notes 0 0 $vibraphone 200 '[ce][Ad][EA]4'
notes 0.4 -5 $pizzicato 300 'A,'
sound no_more_moves 1.3 $normal

notes 0 0 $marimba 90 "Gceg2e[gc']6"
notes 0 -4 $glockenspiel 90 "Gceg2ec'6"
notes 0.54 -3 $harp 600 '[C,G,E]'
sound target_is_reached 1.5 $strong

notes 0 0 $flute 120 "ceg a2g a2d' c'8"
notes 0 -5 $glockenspiel 120 "ceg a2g a2d' c'8"
notes 0 -2 $harp 120 "[C,EG]3 [A,,EA]3 [G,,DG]3 C,/G,/E/G/c/e/g6"
noise 1.05 -20 1.1 0.05 5000 10000 tremolo 16 60
sound you_win 2.7 $strong

notes 0 0 $vibraphone 230 'ged c2d A5'
notes 0 -4 $harp 230 '[C,G,]3 [G,,D]3 [A,,E,C]5'
sound you_lose 2.6 $normal

# ---- Pages and buttons ----

blip 0 0 0.05 587 880
notes 0 -4 $marimba 60 'g'
sound click 0.13 $soft

noise 0 -5 0.24 0.11 600 3500
notes 0.05 0 $harp 45 'Gce2'
sound panel_open 0.42 $soft

notes 0 0 $marimba 120 '[A,D][G,C]'
sound denied 0.4 $soft

blip 0 -5 0.09 392 1047
notes 0.02 0 $celesta 60 "g[c'e']6"
notes 0.08 -6 $glockenspiel 400 "g'"
sound star 0.8 $normal

notes 0 0 $glockenspiel 50 "e'a'g'c''a'd''c''3"
noise 0 -14 0.35 0.005 5000 10000 tremolo 20 100
sound coins 0.65 $soft

noise 0 -8 0.06 0.001 1500 6000
notes 0 -1 $marimba 70 'ce'
notes 0.12 0 $glockenspiel 70 "ac'[e'g']5"
sound buy 0.85 $normal

notes 0 0 $harp 55 'CEGceg8'
notes 0.3 0 $celesta 110 "gac'[e'g']6"
noise 0.3 -20 0.9 0.3 5000 10000 tremolo 16 60
sound reward 1.55 $strong

blip 0 0 0.03 1319 880
noise 0 -4 0.015 0.001 1500 5000
sound wheel_tick 0.08 $((soft - 5))
