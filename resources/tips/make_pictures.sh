#!/bin/sh
# Draws the tips pictures: the 32x32 logo (olive is the see-through colour)
# and the two 32x16 glyph pairs (left: normal, right: greyed).
set -e
cd "$(dirname "$0")"
convert -size 32x32 xc:'#808000' +antialias \
  -fill '#00FFFF' -stroke '#008080' -draw 'polygon 16,22 28,27 16,31 4,27' \
  -fill '#808080' -stroke '#000000' -draw 'rectangle 12,18 20,23' \
  -fill '#FFFF00' -stroke '#000000' -draw 'circle 16,10 16,1' \
  -fill '#FFFF00' -stroke '#000000' -draw 'rectangle 12,14 20,18' \
  -fill '#FF0000' -stroke none -draw 'rectangle 15,4 17,11' -draw 'rectangle 15,13 17,15' \
  -type Palette -depth 8 PNG8:logo.png
bulb() { # $1 bulb colour, $2 ray colour (#FF00FF: no rays), $3 output
  convert -size 16x16 xc:'#FF00FF' +antialias \
    -stroke "$2" -draw 'line 8,0 8,1' -draw 'line 1,7 2,7' -draw 'line 14,7 15,7' \
    -draw 'line 3,2 4,3' -draw 'line 13,2 12,3' \
    -fill "$1" -stroke '#000000' -draw 'circle 8,7 8,3' \
    -fill "$1" -draw 'rectangle 6,9 10,11' \
    -fill '#808080' -draw 'rectangle 6,12 10,14' \
    -transparent '#FF00FF' "$3"
}
bulb '#FFFF00' '#FF8000' on_l.png
bulb '#FFFFFF' '#FF00FF' off_l.png
for g in on off; do
  convert "${g}_l.png" -colorspace Gray -fill '#C0C0C0' -colorize 40 "${g}_r.png"
  convert "${g}_l.png" "${g}_r.png" +append +repage PNG32:"glyph_${g}.png"
  rm "${g}_l.png" "${g}_r.png"
done
