# The openings the scripts share, written once. Sourced first, from an entry point as
#   source "$(dirname "$0")/lib/common.sh"
# and from a helper here as "$(dirname "$0")/common.sh".
#
#   $kazuyomi_root          the clone
#   $kazuyomi_cache         the caches outside the clone: $KAZUYOMI_CACHE, else ~/.cache/kazuyomi
#   log <text...>           one line on stderr, after the script's name
#   as_root <arguments...>  runs the script again under sudo, unless it runs as root
#   reaped <arguments...>   runs the script again under the reaper, once: whatever the run
#                           leaves alive then fails it, named with its command line
#   locked <name>           waits for the cache's lock <name>, then holds it until the script ends

kazuyomi_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
kazuyomi_cache=${KAZUYOMI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kazuyomi}
kazuyomi_self=$(realpath "$0")

log() { echo "${kazuyomi_self##*/}: $*" >&2; }

as_root() {
  [ "$(id -u)" -eq 0 ] || exec sudo -E "$kazuyomi_self" "$@"
}

reaped() {
  [ -z "${KAZUYOMI_REAPED:-}" ] || return 0
  KAZUYOMI_REAPED=1 exec "$kazuyomi_root/scripts/lib/reaper" "$kazuyomi_self" "$@"
}

locked() {
  local fd
  mkdir -p "$kazuyomi_cache"
  exec {fd}>"$kazuyomi_cache/$1.lock"
  flock "$fd"
}
