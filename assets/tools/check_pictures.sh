#!/usr/bin/env bash
# Checks the game's pictures in assets/pictures/ and renders them to PNG for
# a look by eye.
#
# Each picture must have the size the screens lay it out at (width, height and
# viewBox alike) and must stand alone: no links to other files, no embedded
# bitmaps, no fonts. Renders go to a scratch directory, never into the tree.
#
# Usage: assets/tools/check_pictures.sh [render directory, default /tmp/quorvex_pictures]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
pictures="$here/../pictures"
renders=${1:-/tmp/quorvex_pictures}
mkdir -p "$renders"

# name width height background (the colour the screen shows it on)
sizes="
bulb 96 150 #0000FF
start 42 42 #00FFFF
erase 42 42 #00FFFF
continue 42 42 #00FFFF
hint 42 42 #00FFFF
unsolvable 42 42 #00FFFF
reveal 42 42 #00FFFF
bottle 563 214 #00FFFF
correct 220 110 #00FFFF
happy_face 64 64 #00FFFF
plus 45 38 #00FFFF
minus 45 38 #00FFFF
times 45 38 #00FFFF
divide 45 38 #00FFFF
equals 45 38 #00FFFF
red_cross 85 100 #00FFFF
warmup_bottle 392 186 #00FFFF
trophy 120 140 #0D1B5E
medal 110 140 #0D1B5E
star 40 40 #00FFFF
app_icon 64 64 #00FFFF
"

if command -v rsvg-convert >/dev/null; then
  render() { rsvg-convert -z 3 -b "$3" -o "$2" "$1"; }
elif command -v convert >/dev/null; then
  render() { convert -background "$3" -density 288 "$1" -flatten "$2"; }
else
  render() { return 0; }
  echo "check_pictures: neither rsvg-convert nor convert is installed, checking only"
fi

failed=0
fail() { echo "  FAIL $1" >&2; failed=1; }

while read -r name width height background; do
  [[ -n $name ]] || continue
  file="$pictures/$name.svg"
  if [[ ! -f $file ]]; then fail "$name.svg is missing"; continue; fi
  # the root element's own attributes, on however many lines it spans
  root=$(tr '\n' ' ' <"$file" | sed -n 's/.*\(<svg[^>]*>\).*/\1/p')
  grep -q "width=\"$width\"" <<<"$root" || fail "$name.svg: width is not $width"
  grep -q "height=\"$height\"" <<<"$root" || fail "$name.svg: height is not $height"
  grep -q "viewBox=\"0 0 $width $height\"" <<<"$root" || fail "$name.svg: viewBox is not 0 0 $width $height"
  if grep -Eq '<image|href="[^#]|url\([^#]|@import|data:' "$file"; then fail "$name.svg refers to something outside itself"; fi
  if grep -Eq 'font-family' "$file" && ! grep -Eq 'font-family="sans-serif"' "$file"; then
    fail "$name.svg uses a font other than the generic sans-serif"
  fi
  if grep -Eq '<(filter|mask|clipPath|pattern)' "$file"; then
    fail "$name.svg uses filters, masks, clips or patterns, which Qt's renderer skips"
  fi
  render "$file" "$renders/$name.png" "$background" || fail "$name.svg did not render"
  echo "  $name.svg ${width}x$height -> $renders/$name.png"
done <<<"$sizes"

extra=$(comm -13 <(awk 'NF { print $1 ".svg" }' <<<"$sizes" | sort) <(cd "$pictures" && printf '%s\n' *.svg | sort))
[[ -z $extra ]] || echo "check_pictures: pictures not in the list: $extra"

if ((failed)); then echo "check_pictures: problems found" >&2; exit 1; fi
echo "check_pictures: all pictures pass"
