# Shared by ./play and ./check, which run it from the project's root.

# install_missing play|check
install_missing() {
  local wanted missing=() package sudo=
  wanted=$(grep -v '^#' tools/packages.txt)
  [ "$1" = check ] && wanted=${wanted//check:/} || wanted=$(grep -v '^check:' <<<"$wanted")
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see that you have the equivalents of tools/packages.txt." >&2
    return
  fi
  local present
  present=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in $wanted; do
    grep -qxF "$package" <<<"$present" || missing+=("$package")
  done
  [ ${#missing[@]} = 0 ] && return
  echo "Installing what is missing: ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq >&2
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER [CMAKE OPTION]...
configure() {
  [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}" >&2
}
