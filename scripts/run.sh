#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it; with the local stand-in service
# built, it starts that first and launches a room session against it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELIVO_TESTS=OFF
cmake --build "$root/build" -j "$(nproc)"
if [ -x "$root/build/devserver/pelivo-devserver" ]; then
  "$root/build/devserver/pelivo-devserver" --demo &
  server=$!
  trap 'kill $server 2>/dev/null || true' EXIT
  sleep 1
  export PELIVO_SERVICE_HOSTS=${PELIVO_SERVICE_HOSTS:-127.0.0.1,localhost}
  export PELIVO_MEDIA=${PELIVO_MEDIA:-synthetic}
  "$root/build/src/pelivo" "${@:-boot_mode=1&url=http://127.0.0.1:8080&hash=demo-performer}"
else
  exec "$root/build/src/pelivo" "$@"
fi
