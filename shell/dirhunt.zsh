# dirhunt for zsh: runs dirhunt and leaves the shell in the directory it switched to.
# Load it from ~/.zshrc:  source /path/to/dirhunt.zsh
dirhunt() {
  local cwd_file exit_status dir
  cwd_file="$(mktemp "${TMPDIR:-/tmp}/dirhunt-cwd.XXXXXX")" || return 1
  TXW_CWD_FILE="$cwd_file" command dirhunt "$@"
  exit_status=$?
  if [[ -s "$cwd_file" ]]; then
    dir="$(<"$cwd_file")"
    if [[ -n "$dir" && -d "$dir" && "$dir" != "$PWD" ]]; then
      cd -- "$dir" || exit_status=$?
    fi
  fi
  rm -f -- "$cwd_file"
  return $exit_status
}
