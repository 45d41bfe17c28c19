#!/usr/bin/env bash
# The layers above the core: a module implements an interface of the core and
# includes nothing of the ui layer; ui/app, the bottom of the ui layer, includes
# nothing of the ui layer outside itself (no window, no widget).
set -euo pipefail
src="${1:?usage: check_ui_layers.sh SRC}"
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/'
bad=$(grep -rnE "$include" "$src/modules" || true)
bad+=$(grep -rnE "$include" "$src/ui/app" | grep -vE "\"ui/app/" || true)
if [[ -n "$bad" ]]; then
  echo "a lower layer includes a header of a higher one:" >&2
  echo "$bad" >&2
  exit 1
fi
# Prove the check can see such an include at all.
probe=$(mktemp -d); trap 'rm -rf "$probe"' EXIT
printf '#include "ui/mainwindow/MainWindow.h"\n' > "$probe/probe.cpp"
grep -rnE "$include" "$probe" | grep -qvE "\"ui/app/" \
  || { echo "the include check matches nothing" >&2; exit 1; }
echo "ok - modules and ui/app include nothing of the layers above them"
