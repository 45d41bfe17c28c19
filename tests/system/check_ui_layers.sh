#!/usr/bin/env bash
# The layers above the core: a module implements an interface of the core and
# includes nothing of the ui layer; ui/app, the bottom of the ui layer, includes
# nothing of the ui layer outside itself (no window, no widget). A panel of the
# main window (ui/panels) includes no other panel and no window: it may use
# the widgets, ui/app and the two headers the window shares with its panels
# (ui/mainwindow/PartNames.h, ui/mainwindow/CalcMode.h).
set -euo pipefail
src="${1:?usage: check_ui_layers.sh SRC}"
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/'

# The includes of the ui layer in each panel file that are not its own header,
# a widget, ui/app or a shared header.
panel_includes() {
  local dir="$1" file own
  for file in "$dir"/*.h "$dir"/*.cpp; do
    [[ -e "$file" ]] || continue
    own=$(basename "${file%.*}")
    grep -nHE "$include" "$file" \
      | grep -vE "\"ui/(widgets|app)/|\"ui/mainwindow/(PartNames|CalcMode)\.h\"|\"ui/panels/$own\.h\"" \
      || true
  done
}

bad=$(grep -rnE "$include" "$src/modules" || true)
bad+=$(grep -rnE "$include" "$src/ui/app" | grep -vE "\"ui/app/" || true)
bad+=$(panel_includes "$src/ui/panels")
if [[ -n "$bad" ]]; then
  echo "a lower layer includes a header of a higher one, or a panel another panel or a window:" >&2
  echo "$bad" >&2
  exit 1
fi
# Prove the checks can see such includes at all.
probe=$(mktemp -d); trap 'rm -rf "$probe"' EXIT
printf '#include "ui/mainwindow/MainWindow.h"\n' > "$probe/probe.cpp"
grep -rnE "$include" "$probe" | grep -qvE "\"ui/app/" \
  || { echo "the include check matches nothing" >&2; exit 1; }
mkdir "$probe/panels"
printf '#include "ui/panels/Probe.h"\n#include "ui/panels/Keypad.h"\n#include "ui/widgets/FlatButton.h"\n' \
  > "$probe/panels/Probe.cpp"
printf '#include "ui/mainwindow/PartNames.h"\n#include "ui/history/HistoryBox.h"\n' \
  > "$probe/panels/Probe.h"
found=$(panel_includes "$probe/panels")
[[ $(grep -c . <<<"$found") -eq 2 && "$found" == *Keypad.h* && "$found" == *HistoryBox.h* ]] \
  || { echo "the panel check does not tell another panel or a window from what a panel may use:" \
         "$found" >&2; exit 1; }
echo "ok - modules and ui/app include nothing of the layers above them; no panel includes" \
  "another panel or a window"
