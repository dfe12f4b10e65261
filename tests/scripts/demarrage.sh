#!/usr/bin/env bash
# Starts the program built into the given folder where run.sh finds it, on the sample routine, and
# checks that it is still up after a few seconds (timeout's 124: it had to be ended).
set -u
source_dir=$1 build_dir=$2
programme=$(bash "$source_dir/scripts/programme.sh" "$build_dir")
if [ ! -x "$programme" ]; then
  echo "run.sh would start $programme, which is not a built program" >&2
  exit 1
fi
utilisateur=$(mktemp -d)
trap 'rm -rf "$utilisateur"' EXIT
cd "$source_dir"
XDG_CONFIG_HOME=$utilisateur/config XDG_DATA_HOME=$utilisateur/data QT_QPA_PLATFORM=offscreen \
  timeout -s TERM 8 "$programme" data/Exemple.rou
rc=$?
if [ $rc -ne 124 ]; then
  echo "the program ended by itself (exit $rc) instead of staying up on the sample routine" >&2
  exit 1
fi
