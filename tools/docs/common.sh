# Read by each picture script of tools/docs: stops on the first failure and sets root (the checkout), play (the
# playtest program: the script's first argument, or the one in build/) and work (a folder removed at exit).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
play=$(realpath "${1:-$root/build/starwake-playtest}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
