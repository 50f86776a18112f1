#!/usr/bin/env bash
# Runs a Windows program under Wine with a time limit, its output with
# Windows line ends turned into Unix ones.
set -euo pipefail
status=0
timeout 300 wine "$@" | tr -d '\r' || status=$?
exit "$status"
