#!/usr/bin/env bash
# The main job: builds what it needs (the driver and the plug-ins, not the
# tests or the benchmarks), then makes next year's wall calendar as a user
# does (the calendar panel's make button and the wizard, answered by the
# scripted user; tools/scenarios/main-panel.txt) and writes the saved
# document, the PDF and one PNG per page into the output folder (default: out/
# in the current folder):  tools/run-main.sh [OUTPUT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-out}"
"$root/tools/setup.sh"
DOVARO_TARGETS="dovaro DovaroBase DovaroCalendar DovaroLabel DovaroOrder" "$root/tools/build.sh" "$root/build"
"$root/build/bin/dovaro" --out "$out" "$root/tools/scenarios/main-panel.txt" | grep -v '^  base: SetPageItemLabel'
echo "the 2027 calendar is in $(cd "$out" && pwd): calendar-2027.pdf, calendar-2027-01.png ... calendar-2027-12.png, calendar-2027.json"
