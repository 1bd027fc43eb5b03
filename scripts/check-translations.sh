#!/usr/bin/env bash
# Every caption of the suite has a finished translation in both catalogues of
# its module: lupdate reads each module's sources into temporary copies of
# translations/<module>_en.ts and <module>_zh_CN.ts (dropping entries the
# sources no longer hold), and any entry left unfinished or empty fails.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
shopt -s nullglob
for module_dir in src/*/; do
  module=$(basename "$module_dir")
  # A module without catalogues gets new ones, so its captions count too.
  copies=()
  for language in en zh_CN; do
    catalogue=translations/${module}_${language}.ts
    [[ -f $catalogue ]] && cp "$catalogue" "$work/${module}_${language}.ts"
    copies+=("$work/${module}_${language}.ts")
  done
  "$lupdate" -silent -no-obsolete -locations none -I src "$module_dir" -ts "${copies[@]}" >/dev/null 2>"$work/lupdate.log" ||
    { cat "$work/lupdate.log"; exit 1; }
done
python3 - "$work" <<'PY' || status=1
import sys, pathlib, xml.etree.ElementTree as ET
missing = 0
for ts in sorted(pathlib.Path(sys.argv[1]).glob("*.ts")):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            source = message.findtext("source")
            numerus = message.get("numerus") == "yes"
            text = "".join(translation.itertext()) if translation is not None else ""
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished") or not text.strip():
                print(f"{ts.name}: {name}: no finished translation for {source!r}")
                missing += 1
print(f"translations: {missing} captions without a finished translation")
sys.exit(1 if missing else 0)
PY
exit $status
