#!/usr/bin/env bash
# Synthesises the game's nineteen sound cues into assets/sounds/ with sox and
# espeak-ng. Every cue is built from scratch: tones, noise and speech.
#
# Output: 16-bit PCM, mono, 22050 Hz WAV (what QSoundEffect plays), each
# normalised to a -3 dBFS peak. Work files are 32-bit float so that mixing
# many quiet layers keeps its detail.
#
# Re-running gives the same files: sox runs in repeatable mode (-R, seeded
# noise and dither) and our own random choices come from a seeded generator.
# Noise layers are cut from long noise buffers at different offsets, since
# every seeded noise synthesis starts the same sequence.
#
# Usage: assets/tools/make_sounds.sh [output directory]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../sounds"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

for tool in sox espeak-ng awk; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
F=(-r "$rate" -c 1 -b 32 -e floating-point)   # work format
seed=1977                                      # our own random choices
pitch='' gap='' which=''                       # set by rnd and pick below

S() { sox -R -V1 "$@"; }
calc() { awk "BEGIN { printf \"%.5f\", $* }"; }
# Our own generator: bash reseeds $RANDOM in every subshell, so it cannot
# give the same choices twice. Results go into variables, never through $( ).
next_seed() { seed=$(((seed * 1103515245 + 12345) % 2147483648)); }
# rnd VAR LO HI: set VAR to a random number between LO and HI
rnd() { next_seed; printf -v "$1" '%s' "$(calc "$2 + ($3 - $2) * $seed / 2147483647")"; }
# pick VAR N: set VAR to a random whole number from 0 to N - 1
pick() { next_seed; printf -v "$1" '%d' $(((seed >> 16) % $2)); }

# syn OUT EFFECTS...: synthesise from nothing
syn() { local o=$1; shift; S -n "${F[@]}" "$work/$o.wav" "$@"; }
# fx IN OUT EFFECTS...: run effects over a work file
fx() { local i=$1 o=$2; shift 2; S "$work/$i.wav" "${F[@]}" "$work/$o.wav" "$@"; }
# cat_ OUT IN...: play the inputs one after the other
cat_() { local o=$1; shift; local a=() i; for i in "$@"; do a+=("$work/$i.wav"); done; S "${a[@]}" "${F[@]}" "$work/$o.wav"; }
# mix OUT IN[:VOLUME[:DELAY]]...: sum the inputs, each scaled and delayed.
# Volumes are divided by the number of inputs so the sum cannot clip;
# every cue is normalised at the end anyway.
mix() {
  local o=$1; shift
  local n=$# k=0 input name vol delay src args=()
  for input in "$@"; do
    IFS=: read -r name vol delay <<<"$input"
    vol=${vol:-1} delay=${delay:-0}
    src="$work/$name.wav"
    if [[ $delay != 0 ]]; then
      src="$work/_mix_${o}_$k.wav"
      S "$work/$name.wav" "${F[@]}" "$src" pad "$delay"
    fi
    args+=(-v "$(calc "$vol / $n")" "$src")
    k=$((k + 1))
  done
  if ((n == 1)); then S "${args[@]}" "${F[@]}" "$work/$o.wav"; else S -m "${args[@]}" "${F[@]}" "$work/$o.wav"; fi
}
# noise OUT white|pink|brown LENGTH EFFECTS...: a fresh stretch of noise
noise() {
  local o=$1 colour=$2 len=$3; shift 3
  local at
  rnd at 0 50
  fx "buf_$colour" "$o" trim "$at" "$len" "$@"
}

# finish IN FILE [PEAK]: write the cue normalised to PEAK dBFS (-3 unless
# given: dense buzzes sound louder than their peak says), and check it is
# neither silent nor clipped
finish() {
  local file="$out/$2"
  S "$work/$1.wav" -r "$rate" -c 1 -b 16 -e signed-integer "$file" gain -n "${3:--3}"
  sox "$file" -n stats 2>&1 | awk -v name="$2" '
    /^Pk lev dB/  { pk = $4 }
    /^RMS lev dB/ { rms = $4 }
    /^Length s/   { len = $3 }
    END {
      printf "    %-13s %5.2f s   peak %6.2f dB   RMS %6.2f dB\n", name, len, pk, rms
      if (pk > -0.5)  { print "make_sounds: " name " is clipped" > "/dev/stderr"; exit 1 }
      if (rms < -40)  { print "make_sounds: " name " is nearly silent" > "/dev/stderr"; exit 1 }
    }'
}
say() { echo "  $1"; }

echo "make_sounds: writing into $out"
say "noise buffers"
for colour in white pink brown; do syn "buf_$colour" synth 60 "${colour}noise"; done

# --- instruments -----------------------------------------------------------
# Notes are given as semitones from A4 (440 Hz), as sox's synth takes them.

# brass OUT SEMITONE LENGTH: two slightly detuned saws, mellowed, soft attack
brass() {
  syn "$1" synth "$3" sawtooth "%$2" synth "$3" sawtooth mix "%$(calc "$2 + 0.09")" \
    lowpass 1900 lowpass 2600 tremolo 5.5 10 fade t 0.025 "$3" 0.09
}
# bell OUT SEMITONE LENGTH: a sine with a quieter octave, ringing out
bell() {
  syn "_b1" synth "$3" sine "%$2" fade h 0.005 fade l 0 "$3" "$3"
  syn "_b2" synth "$3" sine "%$(calc "$2 + 12")" fade h 0.005 fade l 0 "$3" "$(calc "$3 * 0.6")"
  mix "$1" _b1:1 _b2:0.35
}
# mallet OUT SEMITONE LENGTH: a wooden-sounding struck note
mallet() {
  syn "_m1" synth "$3" triangle "%$2" fade h 0.004 fade q 0 "$3" "$3"
  syn "_m2" synth 0.05 sine "%$(calc "$2 + 24")" fade h 0.003 fade l 0 0.05 0.05
  mix "$1" _m1:1 _m2:0.45
}
# chord OUT INSTRUMENT LENGTH SEMITONE...
chord() {
  local o=$1 inst=$2 len=$3 k=0 parts=() n; shift 3
  for n in "$@"; do "$inst" "_c${o}_$k" "$n" "$len"; parts+=("_c${o}_$k"); k=$((k + 1)); done
  mix "$o" "${parts[@]}"
}
# timpani OUT LENGTH: a low drum thud
timpani() {
  syn "_t1" synth "$2" sine 72/58 fade l 0.002 "$2" "$2"
  noise "_t2" brown 0.08 lowpass 400 fade l 0 0.08 0.08
  mix "$1" _t1:1 _t2:0.6
}

# --- the cues ----------------------------------------------------------------

say "pop.wav: a short upward bloop with a click"
syn pop_tone synth 0.08 sine 320/1250 fade q 0.002 0.08 0.065
noise pop_click white 0.012 highpass 2500 fade t 0 0.012 0.011
mix pop_mix pop_tone:1 pop_click:0.25
fx pop_mix pop lowpass 6000 pad 0.002 0.02
finish pop pop.wav

say "drop2.wav: a soft falling plonk"
syn drop_tone synth 0.2 sine 700/240 fade l 0.003 0.2 0.19
syn drop_pluck synth 0.35 pluck %-14 fade t 0 0.35 0.2
mix drop_mix drop_tone:1 drop_pluck:0.55
fx drop_mix drop2 lowpass 2400 pad 0.002 0.03
finish drop2 drop2.wav

say "shhh.wav: a soft hiss"
noise shhh_raw pink 0.7 sinc 1900-6200 tremolo 3 15 fade h 0.2 0.7 0.35
fx shhh_raw shhh pad 0.01 0.02
finish shhh shhh.wav

say "type.wav: a typewriter key, strike and return"
noise type_click white 0.007 highpass 2200 fade t 0 0.007 0.006
syn type_ring synth 0.035 sine 2350 synth 0.035 sine mix 3710 fade l 0 0.035 0.035
syn type_thunk synth 0.04 sine 190/90 fade l 0 0.04 0.04
mix type_hit type_click:1 type_ring:0.3 type_thunk:0.7
mix type_mix type_hit:1 type_hit:0.3:0.05
fx type_mix type pad 0 0.03
finish type type.wav

say "tada.wav: a bright two-chord fanfare"
chord tada_ta brass 0.15 -2 2 5
chord tada_da brass 1.0 -9 3 7 10 15
bell tada_spark1 22 0.8
bell tada_spark2 27 0.8
mix tada_mix tada_ta:1 tada_da:1.2:0.18 tada_spark1:0.35:0.18 tada_spark2:0.3:0.24
fx tada_mix tada pad 0 0.25 reverb 25 50 60 fade t 0 1.45 0.35
finish tada tada.wav

# spoken praise: a friendly, slightly slower and higher voice
speak() {
  espeak-ng -v en-us+f3 -s 135 -p 72 -w "$work/$1_raw.wav" "$2"
  fx "$1_raw" "$1" silence 1 0.005 -45d reverse silence 1 0.005 -45d reverse pad 0.03 0.08
}
say 'right.wav: "Right!"';         speak right "Right!";         finish right right.wav
say 'waytogo.wav: "Way to go!"';   speak waytogo "Way to go!";   finish waytogo waytogo.wav
say 'superb.wav: "Superb!"';       speak superb "Superb!";       finish superb superb.wav
say 'excelnt.wav: "Excellent!"';   speak excelnt "Excellent!";   finish excelnt excelnt.wav
say 'greatjob.wav: "Great job!"';  speak greatjob "Great job!";  finish greatjob greatjob.wav

say "cor_glis.wav: a rising glissando of chimes"
glis=()
k=0
for n in 3 5 7 10 12 15 17 19 22 24 27; do
  bell "glis_$k" "$n" 0.6
  glis+=("glis_$k:1:$(calc "$k * 0.045")")
  k=$((k + 1))
done
syn glis_sweep synth 0.5 sine 523/2093 fade h 0.05 0.5 0.2
mix glis_mix "${glis[@]}" glis_sweep:1.5
fx glis_mix cor_glis pad 0.005 0.3 reverb 30 50 70
finish cor_glis cor_glis.wav

say "5applaus.wav: a crowd clapping"
# A pool of clap sounds, each a tiny band of noise at its own pitch.
for k in $(seq 0 15); do
  rnd pitch 900 2300
  noise "clap_$k" white 0.03 bandpass "$pitch" 1.1q fade l 0.001 0.03 0.027
done
# clappers START END VOLUME-SCALE OUT: a group of people, each clapping at
# their own pace between START and END, one track per person.
clappers() {
  local start=$1 end=$2 scale=$3 o=$4 tracks=() p t period gap events ev
  for p in $(seq 0 9); do
    rnd t "$start" "$(calc "$start + 0.25")"
    rnd period 0.17 0.26
    syn "_cl${o}_${p}_0" trim 0 "$t"
    events=("_cl${o}_${p}_0")
    ev=1
    local stop jitter vol which
    rnd stop "$(calc "$end - 0.8")" "$end"
    while awk "BEGIN { exit !($t < $stop) }"; do
      rnd jitter -0.02 0.02
      rnd vol 0.45 1
      pick which 16
      gap=$(calc "$period - 0.03 + $jitter")
      fx "clap_$which" "_cl${o}_${p}_$ev" vol "$vol" pad 0 "$gap"
      events+=("_cl${o}_${p}_$ev")
      t=$(calc "$t + 0.03 + $gap")
      ev=$((ev + 1))
    done
    cat_ "_cl${o}_$p" "${events[@]}"
    tracks+=("_cl${o}_$p:$scale")
  done
  mix "$o" "${tracks[@]}"
}
clappers 0 2.8 1 applause_claps
noise applause_bed pink 2.9 bandpass 1500 0.7q tremolo 13 60
mix applause_mix applause_claps:1 applause_bed:0.12
fx applause_mix 5applaus fade h 0.12 2.9 1.0
finish 5applaus 5applaus.wav

say "cheer.wav: a crowd cheering, with rising voices"
noise cheer_n1 pink 2.6 bandpass 900 1.2q tremolo 6.3 45
noise cheer_n2 pink 2.6 bandpass 1800 1q tremolo 9.1 55
noise cheer_n3 brown 2.6 lowpass 700 tremolo 3.7 35
syn cheer_v1 synth 1.9 sawtooth 240/470 bandpass 800 2q bandpass 1200 1q \
  chorus 0.6 0.9 50 0.4 0.25 2 -t 60 0.32 0.4 2.3 -t 40 0.3 0.3 1.3 -s fade h 0.3 1.9 0.6
syn cheer_v2 synth 1.6 sawtooth 330/620 bandpass 900 2q bandpass 1500 1q \
  chorus 0.6 0.9 45 0.4 0.3 2 -t 70 0.3 0.5 1.7 -s fade h 0.25 1.6 0.5
clappers 0.3 2.4 0.8 cheer_claps
mix cheer_mix cheer_n1:1 cheer_n2:0.7 cheer_n3:0.6 cheer_v1:0.55:0.15 cheer_v2:0.45:0.45 cheer_claps:0.5
fx cheer_mix cheer tremolo 1.7 20 fade h 0.3 2.7 0.9
finish cheer cheer.wav

say "whoosh.wav: a band of noise sweeping up and back"
parts=()
steps=14
for k in $(seq 0 $((steps - 1))); do
  x=$(calc "$k / ($steps - 1)")
  # up from 450 Hz to 2600 Hz over the first 60 %, then back down to 1100 Hz
  f=$(calc "($x < 0.6) ? 450 * exp(log(2600 / 450) * $x / 0.6) : 2600 * exp(log(1100 / 2600) * ($x - 0.6) / 0.4)")
  loud=$(calc "sin(3.14159 * (0.08 + 0.9 * $x))^1.5")
  noise "whoosh_$k" pink 0.12 bandpass "$f" 1.4q fade h 0.05 0.12 0.05
  parts+=("whoosh_$k:$loud:$(calc "$k * 0.04")")
done
mix whoosh_mix "${parts[@]}"
fx whoosh_mix whoosh pad 0.005 0.02
finish whoosh whoosh.wav

say "m_error.wav: a two-step error buzz"
syn err_1 synth 0.13 square 140 synth 0.13 square mix 147 lowpass 1600 fade t 0.005 0.13 0.02
syn err_2 synth 0.16 square 110 synth 0.16 square mix 116 lowpass 1500 fade t 0.005 0.16 0.04
mix err_mix err_1:1 err_2:1:0.17
fx err_mix m_error pad 0.005 0.02
finish m_error m_error.wav -6

say "Musica.wav: a short cheerful tune"
tune=()
k=0
for n in 3 7 10 7 10; do
  mallet "tune_$k" "$n" 0.2
  tune+=("tune_$k:1:$(calc "$k * 0.11")")
  k=$((k + 1))
done
chord tune_end mallet 0.5 7 10 15
mallet tune_bass1 -9 0.3
mallet tune_bass2 -14 0.3
mallet tune_bass3 -21 0.5
mix tune_mix "${tune[@]}" tune_end:1.4:0.55 tune_bass1:0.7 tune_bass2:0.7:0.22 tune_bass3:0.8:0.55
fx tune_mix Musica pad 0.005 0.05 reverb 15
finish Musica Musica.wav

say "laserppt.wav: a laser blip"
syn laser_raw synth 0.28 sine 2600/260 fade q 0.002 0.28 0.1
fx laser_raw laserppt echo 0.8 0.7 35 0.25 pad 0.002 0.05
finish laserppt laserppt.wav -4

say "ds9sting.wav: a dramatic brass sting"
chord sting_1 brass 0.22 -13 -9 -6 -1
chord sting_2 brass 0.22 -11 -7 -4 1
chord sting_3 brass 1.4 -21 -14 -9 -5 -2 3
timpani sting_t1 0.5
timpani sting_t2 0.9
fx sting_3 sting_3s fade t 0.15 1.4 0.5
mix sting_mix sting_1:1 sting_t1:1.2 sting_2:1:0.3 sting_t1:1.2:0.3 sting_3s:1.5:0.6 sting_t2:1.5:0.6
fx sting_mix ds9sting pad 0 0.3 reverb 45 50 80
finish ds9sting ds9sting.wav

say "drumroll.wav: a snare roll growing to a final hit"
for k in $(seq 0 7); do
  noise "_sn$k" white 0.07 highpass 1400 lowpass 9000 fade l 0 0.07 0.065
  rnd pitch 185 200
  syn "_sb$k" synth 0.05 sine "$pitch/165" fade l 0 0.05 0.05
  mix "stroke_$k" "_sn$k:1" "_sb$k:0.5"
done
roll=()
t=0
ev=0
while awk "BEGIN { exit !($t < 2.05) }"; do
  rnd gap 0.038 0.046
  pick which 8
  v=$(calc "0.1 + 0.9 * ($t / 2.05)^1.7")
  fx "stroke_$which" "roll_$ev" trim 0 "$gap" vol "$v" fade t 0 "$gap" 0.004
  roll+=("roll_$ev")
  t=$(calc "$t + $gap")
  ev=$((ev + 1))
done
cat_ roll_all "${roll[@]}"
noise hit_snare white 0.35 highpass 1200 lowpass 9000 fade l 0 0.35 0.34
noise hit_crash white 0.6 highpass 4500 fade l 0 0.6 0.6
syn hit_kick synth 0.35 sine 95/45 fade l 0.001 0.35 0.35
mix hit hit_snare:1 hit_crash:0.6 hit_kick:1.2
mix drum_mix roll_all:0.9 hit:1.6:"$t"
fx drum_mix drumroll reverb 15
finish drumroll drumroll.wav

total=$(du -cb "$out"/*.wav | tail -n 1 | cut -f1)
made=("$out"/*.wav)
echo "make_sounds: ${#made[@]} files, $total bytes in all"
