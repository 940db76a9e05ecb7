# dirhunt for bash: runs dirhunt and leaves the shell in the directory it switched to.
# Load it from ~/.bashrc:  source /path/to/dirhunt.bash
dirhunt() {
  local cwd_file status dir saved_int
  cwd_file="$(mktemp "${TMPDIR:-/tmp}/dirhunt-cwd.XXXXXX")" || return 1
  # Ctrl-C would end the function before its clean-up: the trap removes the file, puts back
  # the shell's own trap and returns as an interrupted command does.
  saved_int="$(trap -p INT)"
  trap 'rm -f -- "$cwd_file"; eval "${saved_int:-trap - INT}"; return 130' INT
  TXW_CWD_FILE="$cwd_file" command dirhunt "$@"
  status=$?
  eval "${saved_int:-trap - INT}"
  if [ -s "$cwd_file" ]; then
    dir="$(cat -- "$cwd_file")"
    if [ -n "$dir" ] && [ -d "$dir" ] && [ "$dir" != "$PWD" ]; then
      cd -- "$dir" || status=$?
    fi
  fi
  rm -f -- "$cwd_file"
  return $status
}
