# dirhunt for zsh: runs dirhunt and leaves the shell in the directory it switched to.
# Load it from ~/.zshrc:  source /path/to/dirhunt.zsh
dirhunt() {
  # The trap below lasts for this call only.
  setopt local_options local_traps
  local cwd_file exit_status dir
  cwd_file="$(mktemp "${TMPDIR:-/tmp}/dirhunt-cwd.XXXXXX")" || return 1
  # Ctrl-C would end the function before its clean-up.
  trap 'rm -f -- "$cwd_file"; return 130' INT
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
