#!/usr/bin/env bash
# The core library must stand without windows: no file under it may include a
# header of the ui layer, of Qt Gui or of Qt Widgets.
set -euo pipefail
core="${1:?usage: check_core_layer.sh SRC/CORE}"
gui_modules='QtGui|QtWidgets|QtMultimedia|QtSvg'
gui_classes='QAction|QApplication|QColor|QFont|QIcon|QImage|QPainter|QPalette|QPixmap|QWidget|QGuiApplication|QDesktopServices|QClipboard|QKeyEvent|QMouseEvent|QWindow|QScreen|QCursor'
bad=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](ui/|(${gui_modules})/|(${gui_classes})[>\"])" "$core" || true)
if [[ -n "$bad" ]]; then
  echo "core includes what only the windows may use:" >&2
  echo "$bad" >&2
  exit 1
fi
# Prove the check can see such an include at all.
probe=$(mktemp -d); trap 'rm -rf "$probe"' EXIT
printf '#include <QWidget>\n' > "$probe/probe.cpp"
grep -qrnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](ui/|(${gui_modules})/|(${gui_classes})[>\"])" "$probe" \
  || { echo "the include check matches nothing" >&2; exit 1; }
echo "ok - $(find "$core" -name '*.cpp' -o -name '*.h' | wc -l) core files include no ui, Gui or Widgets header"
