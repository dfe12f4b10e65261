#!/usr/bin/env bash
# Prints the path of the program built into the given folder (default build/): the one place that
# knows where the build puts it, for run.sh and for the test that starts it as run.sh does.
echo "${1:-build}/app/voltige"
