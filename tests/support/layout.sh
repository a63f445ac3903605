# shellcheck shell=bash
# The one map of the windows for the test scripts: the screen, the windows'
# sizes and titles, the titles of the dialogs and message boxes, the points
# the scripts click, the areas and pixels they look at, and the lines of the
# settings file. Sourced by tests/support/xsession.sh (and so by every
# script that drives the real program), read by tests/e2e/fade-samples.py,
# and held against the real windows by tests/ui/LayoutMapTest.cpp: a layout
# change is one edit here, and an entry that misses its control fails there.
#
# One entry a line, a command and its words (quoted as the shell quotes):
#   screen  WxH                      screen_size: the Xvfb screen
#   window  NAME WxH [TITLE]         size_NAME, title_NAME (the title as the
#                                    title bar shows it; left out where no
#                                    script looks at it)
#   origin  NAME X Y                 origin_NAME="X Y": where the window stands
#                                    on that screen (centred by the program)
#   title   NAME TEXT                title_NAME: a dialog's or message's title
#   point   NAME WINDOW CONTROL X Y  at_NAME="X Y": a point inside CONTROL, in
#                                    the window's client area
#   row     NAME WINDOW LIST ROW X Y at_NAME: a point inside row ROW (from 1)
#   area    NAME WINDOW CONTROL WxH+X+Y   area_NAME: a part of where CONTROL
#                                    shows its content (a list's inside, a
#                                    field)
#   pixel   NAME WINDOW X Y COLOUR   at_NAME, colour_NAME: a point that shows
#                                    COLOUR, as ImageMagick writes it
#   bare    NAME X Y                 at_NAME: a screen point no window covers
#   setting LINE...                  settings_lines: the settings file as the
#                                    settings window stores it, a line {open}
#                                    or {save} standing for a folder
#
# The windows' points are at 100 %; at_150 gives them on a display at 150 %.
# Every point lies at least a pixel inside its control, and every pixel has
# its colour around it as well, so that the scaled point still hits them.

screen() { screen_size=$1; }
window() {
  printf -v "size_$1" %s "$2"
  [ $# -lt 3 ] || printf -v "title_$1" %s "$3"
}
origin() { printf -v "origin_$1" '%s %s' "$2" "$3"; }
title() { printf -v "title_$1" %s "$2"; }
point() { printf -v "at_$1" '%s %s' "$4" "$5"; }
row() { printf -v "at_$1" '%s %s' "$5" "$6"; }
area() { printf -v "area_$1" %s "$4"; }
pixel() { printf -v "at_$1" '%s %s' "$3" "$4" && printf -v "colour_$1" %s "$5"; }
bare() { printf -v "at_$1" '%s %s' "$2" "$3"; }
settings_lines=()
setting() { settings_lines+=("$@"); }

screen 1280x1024

# The intro has no title of its own: its title bar shows the program's name.
window intro 596x441
window main 1065x813 Velmora
window settings 571x713 ''
window info 571x696 ''
# The main window's helpers, beside it; the findings' title is below.
window findings 940x420
window stopstrips 760x500 'Haltestellen und Fahrten'
origin intro 341 291

title open_dialog 'Lade die original .hof Datei!'
title save_dialog 'Speicher die neue .hof Datei ab!'
title saved 'Datei gespeichert'
title not_saved 'Konnte nicht speichern'
title not_loaded 'Datei nicht geladen'
title findings 'Prüfung der Zieldatei'
title rename_dialog 'Überall umbenennen'
title map_dialog 'Ordner der Karte oder ihren TTData-Ordner wählen'
title import_preview 'Fahrplan einlesen'

# The main window: the buttons of its top bar, step 1 and step 3.
point settings_button main Button1 57 171
point info_button main Button2 162 171
point help_button main Button3 264 171
point open_browse main Button4 492 311
point new_file main NewFileButton 492 338
point save_browse main Button5 492 731
# Step 2: the list, the entry's name, the boxes and buttons of its lines.
row list_row1 main ListBox1 1 200 418
row list_row3 main ListBox1 3 200 450
area list main ListBox1 249x213+152+410
area list_below_row3 main ListBox1 249x160+152+462
area name_field main Edit2 211x22+546+378
# The dot field of the preview, dark until a destination is selected.
area preview main MatrixPreview 284x32+570+284
point name_field main Edit2 690 389
point bold1 main fett1 768 520
point bold2 main fett2 768 550
point messe1 main m_1 831 519
# Beside the list: new, duplicate, delete, undo, redo, the search; the
# check beside step 3; the heading, which a click makes the active window.
point new_entry main NewEntryButton 77 452
point duplicate main DuplicateButton 77 480
point delete main DeleteButton 77 508
point undo main UndoButton 77 552
point redo main RedoButton 77 580
point search main SearchEdit 276 641
point check_button main CheckButton 638 731
point stops_trips main StopsTripsButton 77 612
point heading main Label1 60 60
# The mark of unsaved changes beside step 3's heading (its first words).
area unsaved_mark main UnsavedMark 120x16+400+675
# What the main window shows where nothing covers it: the accent band and
# the white of the entry box, where the intro lay over it before.
pixel accent_band main 300 135 'srgb(24,151,188)'
pixel entry_white main 600 450 'srgb(255,255,255)'

# The findings: a point in their list, the fix for every trip; in
# "Haltestellen und Fahrten" its two tabs (a click on the tab shown makes it
# the active window and changes nothing) and the destination of the
# selected trip, and "Fahrplan einlesen..." beside the tabs.
point findings_list findings FindingsList 300 120
point replace_everywhere findings ReplaceEverywhereButton 185 394
point stops_tab stopstrips StopsTripsTabBar 50 17
point trips_tab stopstrips StopsTripsTabBar 130 17
point trip_destination stopstrips TripDestination 450 104
point import_timetable stopstrips ImportTimetableButton 676 15
area trip_stops stopstrips TripStops 300x180+270+185

# The settings and the info window.
point settings_cancel settings Button7 84 678
point settings_store settings Button6 438 678
point info_close info Button6 474 666

# The intro: a point of its picture that is plain white once it has faded
# in, and a corner of the screen that it leaves bare.
pixel intro_white intro 20 425 'srgb(255,255,255)'
bare screen_corner 5 5

setting '[settings]' 1 ''
setting '[lang]' DE ''
setting '[OpenST]' '{open}' ''
setting '[SaveST]' '{save}' ''
setting '[update]' 10 ''
setting '[update1]' 0 ''
setting '[update2]' 0 ''
setting '[update3]' 0 ''
setting '[]'

unset -f screen window origin title point row area pixel bare setting

# at_150 "X Y": the point on a display at 150 % (Qt scales the whole pixel
# layout; the half pixel is dropped).
at_150() {
  local x y
  read -r x y <<<"$1"
  echo "$((x * 3 / 2)) $((y * 3 / 2))"
}

# at_scale SCALE "X Y": the point on a screen that gets the windows at a
# scale below 100 %, where the layout rounds each place to the nearest pixel.
at_scale() {
  awk -v s="$1" -v p="$2" 'BEGIN { split(p, a, " "); printf "%d %d\n", a[1] * s + 0.5, a[2] * s + 0.5 }'
}

# area_scale SCALE WxH+X+Y: the area at that scale, shrunk by a pixel on
# each side.
area_scale() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$2"
  awk -v s="$1" -v w="$w" -v h="$h" -v x="$x" -v y="$y" \
    'BEGIN { printf "%dx%d+%d+%d\n", w * s - 2, h * s - 2, x * s + 1.5, y * s + 1.5 }'
}

# area_150 WxH+X+Y: the area on a display at 150 %, shrunk by a pixel on
# each side so that it stays inside what it looks at.
area_150() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "$((w * 3 / 2 - 2))x$((h * 3 / 2 - 2))+$((x * 3 / 2 + 1))+$((y * 3 / 2 + 1))"
}

# settings_file OPEN SAVE: the settings file's bytes with these folders, CR LF
# after each line.
settings_file() {
  local line
  for line in "${settings_lines[@]}"; do
    case $line in
      '{open}') line=$1 ;;
      '{save}') line=$2 ;;
    esac
    printf '%s\r\n' "$line"
  done
}
