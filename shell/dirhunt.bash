# dirhunt for bash: runs dirhunt and leaves the shell in the directory it switched to.
# Load it from ~/.bashrc:  source /path/to/dirhunt.bash
dirhunt() {
  local cwd_file status dir
  cwd_file="$(mktemp "${TMPDIR:-/tmp}/dirhunt-cwd.XXXXXX")" || return 1
  TXW_CWD_FILE="$cwd_file" command dirhunt "$@"
  status=$?
  if [ -s "$cwd_file" ]; then
    dir="$(cat -- "$cwd_file")"
    if [ -n "$dir" ] && [ -d "$dir" ] && [ "$dir" != "$PWD" ]; then
      cd -- "$dir" || status=$?
    fi
  fi
  rm -f -- "$cwd_file"
  return $status
}
