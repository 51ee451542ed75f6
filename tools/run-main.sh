#!/usr/bin/env bash
# The main job: builds what is needed and runs the driver's main scenario.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build"
exec "$root/build/bin/dovaro" "$root/tools/scenarios/main.txt" "$@"
