#!/usr/bin/env bash
# Installs what is missing, builds the optimized app and starts it; with the local stand-in
# service built, it starts that first and launches a room session against it, or with
# --one-to-one a plain launch, which opens the one-to-one mode's registration screen, or with
# --audience a viewer's launch that joins the stand-in's synthetic performer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The viewer asks for a two-shot; the tests launch the audience demo with this very line.
audience_launch='boot_mode=2&url=http://127.0.0.1:8080&aud_hash=demo-viewer&pub_hash=demo-performer&chat_mode=4'
mode=publisher
case "${1:-}" in
  --one-to-one) mode=one_to_one; shift ;;
  --audience) mode=audience; shift ;;
esac
"$root/scripts/deps.sh"
# The app as users get it: optimized, in a tree of its own, so that this command and the test
# command never rebuild each other's work. Only the app and the stand-in are built here.
tree="$root/build-release"
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$tree" -j "$(nproc)" --target pelivo pelivo-devserver
if [ -x "$tree/devserver/pelivo-devserver" ]; then
  "$tree/devserver/pelivo-devserver" --demo &
  server=$!
  trap 'kill $server 2>/dev/null || true' EXIT
  sleep 1
  export PELIVO_SERVICE_HOSTS=${PELIVO_SERVICE_HOSTS:-127.0.0.1,localhost}
  export PELIVO_MEDIA=${PELIVO_MEDIA:-synthetic}
  # A plain launch (the one-to-one mode) takes its connect info from the stand-in's HTTPS port,
  # whose certificate authority it trusts for this run only.
  export PELIVO_CONNECT_INFO_HOST=${PELIVO_CONNECT_INFO_HOST:-127.0.0.1:8443}
  export PELIVO_TRUSTED_CA_FILE=${PELIVO_TRUSTED_CA_FILE:-$tree/devserver/tls/ca.pem}
  if [ $mode = one_to_one ]; then
    "$tree/src/pelivo" "$@"
  elif [ $mode = audience ]; then
    "$tree/src/pelivo" "${@:-$audience_launch}"
  else
    "$tree/src/pelivo" "${@:-boot_mode=1&url=http://127.0.0.1:8080&hash=demo-performer}"
  fi
else
  exec "$tree/src/pelivo" "$@"
fi
