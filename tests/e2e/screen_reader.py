"""Debian's orca screen reader in an accessible session, its speech written
to a file instead of a sound card: speech-dispatcher runs a generic module
whose command appends each text spoken as a line, and plays the nothing it
makes on ALSA's null device."""

import os
import subprocess
import time

SPEECHD_CONF = """\
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
LanguageDefaultModule "ja" "record"
LanguageDefaultModule "en" "record"
AudioOutputMethod "alsa"
LogLevel 1
"""
# $DATA arrives quoted for the shell by the module.
RECORD_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
GenericCmdDependency "printf"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "en" "MALE1" "record"
AddVoice "ja" "MALE1" "record"
"""


class ScreenReader:
    """Started in an XSession made with accessible=True; ended with it."""

    def __init__(self, session):
        self.session = session
        home = os.path.join(session.tmp, "reader")
        config = os.path.join(home, "config", "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        self.spoken = os.path.join(home, "spoken.txt")
        open(self.spoken, "w").close()
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(config, "modules", "record.conf"), "w") as f:
            f.write(RECORD_CONF.format(spoken=self.spoken))
        env = dict(session.a11y.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), LANG="C.UTF-8")
        socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")
        os.makedirs(os.path.dirname(socket), exist_ok=True)
        session.start(["speech-dispatcher", "--run-single", "-C", config, "-t", "0",
                       "-c", "unix_socket", "-S", socket], extra_env=env,
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.orca = session.start(["orca", "--replace"], extra_env=dict(
            env, SPEECHD_ADDRESS=f"unix_socket:{socket}"),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0

    def lines(self):
        with open(self.spoken, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def heard(self, settle=1.5, timeout=15):
        """What was spoken since the last call, once the speech has been
        quiet for a moment (or timeout seconds have passed)."""
        end = time.monotonic() + timeout
        count, quiet_since = len(self.lines()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, quiet_since = now, time.monotonic()
            elif now > self.read and time.monotonic() - quiet_since > settle:
                break
        new = self.lines()[self.read:]
        self.read += len(new)
        return new
