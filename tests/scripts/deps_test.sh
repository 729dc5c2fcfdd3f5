#!/usr/bin/env bash
# scripts/deps.sh while another package manager holds apt's locks, with
# stand-ins for dpkg-query, sudo, apt-get and sleep on the PATH.
set -uo pipefail
deps="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# run NAME BUSY_UPDATES INSTALL_LOCKED OTHER_ERROR EXPECTED_STATUS EXPECTED_UPDATES
#   BUSY_UPDATES: how many updates find the lists lock held
#   INSTALL_LOCKED: 1 when dpkg's lock is held until apt is told to wait
#   OTHER_ERROR: 1 when the update fails for another reason (no network)
run() {
    local name=$1 busy=$2 dpkgLocked=$3 other=$4 wantStatus=$5 wantUpdates=$6
    local bin="$scratch/$name/bin" log="$scratch/$name/log"
    mkdir -p "$bin"
    : >"$log"
    cat >"$bin/dpkg-query" <<'X'
#!/bin/sh
exit 1
X
    cat >"$bin/sudo" <<'X'
#!/bin/sh
exec "$@"
X
    cat >"$bin/sleep" <<X
#!/bin/sh
echo "sleep \$*" >>"$log"
X
    cat >"$bin/apt-get" <<X
#!/bin/bash
echo "apt-get \$*" >>"$log"
waits=0; [[ " \$* " == *" DPkg::Lock::Timeout="* ]] && waits=1
if [[ " \$* " == *" update "* ]]; then
    n=\$(grep -c " update " "$log")
    if [ "$other" = 1 ]; then echo "E: Failed to fetch http://deb.debian.org" >&2; exit 100; fi
    if [ "\$n" -le "$busy" ]; then
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)" >&2
        exit 100
    fi
    exit 0
fi
if [ "$dpkgLocked" = 1 ] && [ "\$waits" = 0 ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 7 (unattended-upgr)" >&2
    exit 100
fi
exit 0
X
    chmod +x "$bin"/*
    PATH="$bin:$PATH" bash "$deps" >"$scratch/$name/out" 2>&1
    local status=$?
    local updates installs
    updates=$(grep -c " update " "$log")
    installs=$(grep -c " install " "$log")
    local ok=1
    [ "$status" -eq "$wantStatus" ] || ok=0
    [ "$updates" -eq "$wantUpdates" ] || ok=0
    if [ "$wantStatus" -eq 0 ]; then
        [ "$installs" -eq 1 ] || ok=0
        grep " install " "$log" | grep -q "DPkg::Lock::Timeout=" || ok=0
    else
        [ "$installs" -eq 0 ] || ok=0
    fi
    if [ "$ok" = 1 ]; then
        echo "ok   $name"
    else
        echo "FAIL $name: status $status (want $wantStatus), $updates updates (want $wantUpdates), $installs installs"
        sed 's/^/     /' "$log" "$scratch/$name/out"
        failures=$((failures + 1))
    fi
}

#   name                  busy dpkg other status updates
run nothing_held            0    0    0     0      1
run dpkg_lock_held          0    1    0     0      1
run lists_lock_held_twice   2    1    0     0      3
run lists_lock_never_freed  999  0    0     1      61
run no_network              0    0    1     1      1

exit $failures
