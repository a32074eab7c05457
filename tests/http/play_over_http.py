"""Usage: play_over_http.py SERVER RUNNER SCENARIO. Plays the scenario against a server of its own."""

import subprocess
import sys
import tempfile

server_program, runner, scenario = sys.argv[1:]
with tempfile.TemporaryDirectory() as folder:
    command = [server_program, "--data-dir", folder, "--port", "0"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as server:
        try:
            origin = server.stdout.readline().removeprefix("Listening on ").strip()
            if not origin:
                sys.exit("The server did not start")
            sys.exit(subprocess.run([runner, "--server", origin, scenario], timeout=120).returncode)
        finally:
            server.terminate()
