# Shared by scripts/demo, scripts/test and scripts/sanitize: installs what is missing and builds
# (into build/ unless ZK_BUILD names another folder).
# Sourced, not run.
set -euo pipefail

ZK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# A Ctrl-C ends the script as soon as the step it interrupted has ended, with that step's status
# (pytest's 2, say), or 130 where the step took it and ended well; SIGTERM and SIGHUP (a terminal
# that goes) end it at once, as they do by default.
trap 'zk_status=$?; exit $((zk_status == 0 ? 130 : zk_status))' INT

# zk_interrupted <status>: whether a run of the tests ended with this status was interrupted
# (pytest's 2: a Ctrl-C, or a test file that could not be collected) or ended by a signal; the
# scripts then end at once with that status.
zk_interrupted() { (($1 == 2 || $1 > 128)); }

ZK_BUILD="${ZK_BUILD:-$ZK_ROOT/build}"
ZK_PYTHON="${ZK_PYTHON:-/usr/bin/python3}"

zk_install_packages() {
    local wanted=(cmake ninja-build ccache g++ python3-dev python3-pytest python3-pytest-xdist googletest libgtest-dev acl)
    local missing=()
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if ((${#missing[@]})); then
        echo "installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
    fi
    if ! command -v dotnet >/dev/null 2>&1; then
        echo "the .NET SDK (dotnet) must be on PATH" >&2
        exit 1
    fi
}

# The cores this process may run on (what taskset leaves it), for the build's jobs and the tests' workers.
ZK_CORES="$(nproc)"

# zk_build [cmake options for the first configuration]; ZK_JOBS sets the number of jobs (default: one per core).
zk_build() {
    if [ ! -f "$ZK_BUILD/build.ninja" ]; then
        cmake -S "$ZK_ROOT" -B "$ZK_BUILD" -G Ninja -DZELKOR_PYTHON="$ZK_PYTHON" "$@"
    fi
    cmake --build "$ZK_BUILD" -j "${ZK_JOBS:-$ZK_CORES}"
}

# zk_version_of <interpreter>: its version, "3.11".
zk_version_of() { "$1" -c 'import sys; print("%d.%d" % sys.version_info[:2])'; }

# zk_production: builds the production tree ($ZK_BUILD/production: ZELKOR_TESTS off, the full tree's
# runtime folder, its own generated sources and assemblies) and runs its smoke test
# (tests/production/smoke.py); prints one line before it starts, saying what it builds for which
# Python, and one with the times, the whole build output staying in $ZK_BUILD/production.build.log.
zk_production() {
    local tree="$ZK_BUILD/production" started=$SECONDS built version
    version="$(zk_version_of "$ZK_PYTHON")"
    echo "production tree ($tree): building for python $version ($ZK_PYTHON), then its smoke test (the build's output: $tree.build.log)"
    if ! ZK_BUILD="$tree" zk_build -DZELKOR_TESTS=OFF -DZELKOR_SHARED_TREE="$ZK_BUILD" >"$tree.build.log" 2>&1; then
        echo "production tree ($tree): build FAILED, see $tree.build.log"
        tail -n 30 "$tree.build.log"
        return 1
    fi
    built=$((SECONDS - started))
    local out rc=0
    out="$(source "$tree/env.sh" && "$ZK_PYTHON" "$ZK_ROOT/tests/production/smoke.py" "$tree" "$ZK_BUILD" 2>&1)" || rc=$?
    if ((rc == 0)); then
        echo "production tree ($tree): build $built s, smoke $((SECONDS - started - built)) s: ${out##*$'\n'}"
    else
        echo "production tree ($tree): build $built s, smoke FAILED:"
        echo "$out"
    fi
    return $rc
}

# zk_pytest <pytest arguments>: the tests spread over one worker process per core (ZK_TEST_JOBS sets
# how many; 0 runs them in pytest's own process).
zk_pytest() {
    "$ZK_PYTHON" -m pytest -q -p no:cacheprovider -n "${ZK_TEST_JOBS:-$ZK_CORES}" "$@"
}

export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1

# The compiler cache finds what another checkout compiled: paths below the checkout are taken as
# relative to it, and the working folder (which debug information names) is not part of the key.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ZK_ROOT}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
