#!/usr/bin/env bash
# Renders every bitmap icon from the one drawing, icons/corvelle.svg:
#
#   bash make_icons.sh
#
#   icons/hicolor/NxN/apps/example.mossgrove.corvelle.png   for the desktop's icon theme,
#                                                            in full colour
#   icons/mainicon16.png, icons/mainicon32.png             the program's own (window, tray),
#                                                            in the sixteen colours of the
#                                                            program's other pictures, with
#                                                            see-through or solid pixels only
#   icons/mainicon.ico                                       Windows' icon: those two and
#                                                            20, 24, 40, 48, 64 and 256 px
#
# Needs rsvg-convert (librsvg2-bin), ImageMagick (imagemagick) and icotool (icoutils). The results are
# kept in the tree, so building needs neither. Running it twice gives the same files.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ICONS="$HERE/icons"
SVG="$ICONS/corvelle.svg"
ID=example.mossgrove.corvelle
CONVERT=/usr/bin/convert # ImageMagick itself, whatever else is earlier on PATH

for tool in rsvg-convert "$CONVERT" icotool; do
  command -v "$tool" >/dev/null || { echo "make_icons.sh: $tool is missing" >&2; exit 1; }
done

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

# Leaves out the chunks that hold the time of writing, so the files only change
# when the drawing does.
PNG_OPTIONS=(-strip -define png:exclude-chunks=date,time)

for size in 16 22 24 32 48 64 128 256; do
  dir="$ICONS/hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" "$SVG" --output "$TMP/raw.png"
  "$CONVERT" "$TMP/raw.png" "${PNG_OPTIONS[@]}" "PNG32:$dir/$ID.png"
done

# The sixteen colours of the classic desktop palette, as make_pictures.py has them.
palette=()
for colour in 000000 800000 008000 808000 000080 800080 008080 c0c0c0 \
              808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff; do
  palette+=("xc:#$colour")
done
"$CONVERT" "${palette[@]}" +append "$TMP/palette.png"

# Each pixel either see-through or solid, and every solid one in a palette colour.
for size in 16 32; do
  rsvg-convert --width "$size" --height "$size" "$SVG" --output "$TMP/raw$size.png"
  "$CONVERT" "$TMP/raw$size.png" \
    \( -clone 0 -alpha extract -threshold 50% \) \
    \( -clone 0 -background white -alpha remove +dither -remap "$TMP/palette.png" \) \
    -delete 0 +swap -alpha off -compose CopyOpacity -composite \
    "${PNG_OPTIONS[@]}" "PNG8:$ICONS/mainicon$size.png"
done
# The Windows icon (programs, installer, shortcuts): the two palette images and,
# for the sizes Explorer, the Start menu and the task bar take at higher
# scaling (125 % to 200 % and the large views), full-colour ones; 256 stored
# as PNG, as Windows reads it, the others as bitmaps.
ico=("$ICONS/mainicon16.png")
for size in 20 24; do
  rsvg-convert --width "$size" --height "$size" "$SVG" --output "$TMP/ico$size.png"
  ico+=("$TMP/ico$size.png")
done
ico+=("$ICONS/mainicon32.png")
for size in 40 48 64; do
  rsvg-convert --width "$size" --height "$size" "$SVG" --output "$TMP/ico$size.png"
  ico+=("$TMP/ico$size.png")
done
rsvg-convert --width 256 --height 256 "$SVG" --output "$TMP/raw256.png"
"$CONVERT" "$TMP/raw256.png" "${PNG_OPTIONS[@]}" "PNG32:$TMP/ico256.png"
icotool --create --output="$ICONS/mainicon.ico" "${ico[@]}" --raw="$TMP/ico256.png"

echo "make_icons.sh: icons written under $ICONS"
