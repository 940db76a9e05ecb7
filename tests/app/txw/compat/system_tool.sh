#!/bin/sh
# A maintenance menu of the kind system tools ship, written for whiptail: a menu loop, a check
# list, an input box and a gauge fed by a loop. What was chosen goes to $1.
out="$1"
last=none
while :; do
  choice=$(whiptail --title "Maintenance" --menu "What now? (done: $last)" 15 50 4 \
    parts "Choose the parts" name "Name the host" copy "Copy the files" quit "Leave" \
    3>&1 1>&2 2>&3) || { echo "menu left: $?" >>"$out"; break; }
  case "$choice" in
    parts)
      parts=$(whiptail --separate-output --checklist "Parts:" 12 40 3 \
        core "The core" on docs "The manuals" off extras "The extras" off 3>&1 1>&2 2>&3) &&
        echo "parts: $(echo $parts)" >>"$out" ;;
    name)
      name=$(whiptail --inputbox "Host name:" 8 40 box 3>&1 1>&2 2>&3) &&
        echo "name: $name" >>"$out" ;;
    copy)
      for p in 0 25 50 75 100; do echo $p; sleep 0.1; done |
        whiptail --gauge "Copying..." 6 50 0
      echo "copied: $?" >>"$out" ;;
    quit) echo "quit" >>"$out"; break ;;
  esac
  last="$choice"
done
