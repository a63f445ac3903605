#!/bin/sh
# Renders every picture of the program from its source in this folder and builds the
# Windows icon file. The PNGs are committed, so the build does not run this.
# Needs python3, rsvg-convert (Debian package librsvg2-bin) and ImageMagick.
# Usage: sh assets/render.sh
set -eu
cd "$(dirname "$0")"

# The three bus pictures are drawn by a script; it writes their SVG files.
python3 bus.py

# render SOURCE OUTPUT rgb|rgba [SIZE]
#   rgb:  opaque, 24-bit colour;  rgba: 32-bit with alpha.
#   -strip drops the time stamps, so a re-render of an unchanged source is identical.
#   Without SIZE it also writes OUTPUT@2x.png at twice the size, which the
#   windows use on a display scaled above 100 %.
render() {
    if [ -n "${4:-}" ]; then
        rsvg-convert -w "$4" -h "$4" "$1.svg" > "$2.tmp"
    else
        rsvg-convert "$1.svg" > "$2.tmp"
        rsvg-convert -z 2 "$1.svg" > "$2.2x.tmp"
        convert_png "$2.2x.tmp" "${2%.png}@2x.png" "$3"
    fi
    convert_png "$2.tmp" "$2" "$3"
}

# convert_png INPUT OUTPUT rgb|rgba: as render describes; removes INPUT.
convert_png() {
    if [ "$3" = rgb ]; then
        convert "$1" -background white -alpha remove -alpha off -strip PNG24:"$2"
    else
        convert "$1" -strip PNG32:"$2"
    fi
    rm -f "$1"
}

render intro_bus      intro_bus.png    rgb
render header_bus     header_bus.png   rgba
render arc            arc.png          rgba
render arc_white      arc_white.png    rgb
render bar            bar.png          rgb
render shadow         shadow.png       rgb
render tile           tile.png         rgb
render logo           logo.png         rgb
render bus_tile       bus_tile.png     rgba
render info           info.png         rgba
render app_icon       app_icon.png     rgba
render app_icon_large app_icon_48.png  rgba 48
render app_icon_large app_icon_256.png rgba 256

# The icon file holds the 16 x 16 picture twice: 32-bit with alpha, and in two
# colours with a transparency mask. Switching alpha off while reducing to two colours
# keeps the transparent pixels out of the palette, so the writer stores 1 bit a pixel.
rsvg-convert app_icon_mono.svg > app_icon_mono.tmp
convert app_icon.png \( app_icon_mono.tmp -alpha off -colors 2 -alpha on \) app_icon.ico
rm -f app_icon_mono.tmp
