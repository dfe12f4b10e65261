#!/usr/bin/env bash
# Sets up, builds and starts the editor on the bundled sample routine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DVOLTIGE_TESTS=OFF -DVOLTIGE_BENCH=OFF
programme=$(bash scripts/programme.sh build)
routine=data/Exemple.rou
if [ -f "$routine" ]; then
  exec "$programme" "$routine"
else
  exec "$programme"
fi
