# dirhunt for fish: runs dirhunt and leaves the shell in the directory it switched to.
# Load it from ~/.config/fish/config.fish:  source /path/to/dirhunt.fish
function dirhunt --description 'Find the mail-in directory and change to it'
    set -l cwd_file (mktemp (set -q TMPDIR; and echo $TMPDIR; or echo /tmp)/dirhunt-cwd.XXXXXX)
    or return 1
    # A command that Ctrl-C ends cancels the rest of a fish function, and fish runs no handler
    # for it; so dirhunt runs under sh, which outlives it and reports its status (130 then).
    TXW_CWD_FILE=$cwd_file sh -c 'trap : INT; dirhunt "$@"' dirhunt $argv
    set -l exit_status $status
    if test -s $cwd_file
        set -l dir (cat -- $cwd_file)
        if test -n "$dir" -a -d "$dir" -a "$dir" != "$PWD"
            cd -- $dir
            or set exit_status $status
        end
    end
    rm -f -- $cwd_file
    return $exit_status
end
