"""A small incremental build: jobs with inputs and outputs, run in parallel when stale."""

import hashlib
import json
import os
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

TOOLS = Path(__file__).resolve().parent


class AssetError(Exception):
    """A source that cannot be built: the file's name and the reason."""

    def __init__(self, file, reason):
        super().__init__(file, reason)

    def __str__(self):
        return "%s: %s" % self.args


@dataclass(frozen=True)
class Folders:
    """Where the sources are and where the results go."""

    source: Path
    build: Path

    @property
    def out(self):
        return self.build / "assets"

    @property
    def work(self):
        """Intermediate files, which the game never reads."""
        return self.build / "assets-work"

    @property
    def sample_event(self):
        return self.build / "sample-event"


@dataclass
class Job:
    """Runs `function(*args)` to make `outputs`; waits for the jobs that make its `inputs`."""

    function: Callable
    args: tuple
    inputs: list
    outputs: list

    @property
    def name(self):
        return str(self.outputs[0])


def run_tool(source, *command, stdin=None):
    """Runs a program and returns its output; a failure is blamed on `source`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except OSError as error:
        raise AssetError(source, f"cannot run {command[0]}: {error.strerror}") from error
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise AssetError(source, f"{command[0]}: {message}")
    return result.stdout


def _stamp(path):
    try:
        status = os.stat(path)
    except FileNotFoundError:
        raise AssetError(path, "no such file") from None
    return status.st_mtime_ns, status.st_size


def _signature(job):
    """Changes when the job's arguments, its inputs or the code beside its function do."""
    module = Path(sys.modules[job.function.__module__].__file__)
    code = sorted(module.parent.glob("*.py")) if module.parent != TOOLS else [module]
    facts = (job.function.__name__, job.args, [_stamp(path) for path in [*code, *job.inputs]])
    return hashlib.sha256(repr(facts).encode()).hexdigest()


def _execute(job):
    for output in job.outputs:
        output.parent.mkdir(parents=True, exist_ok=True)
    job.function(*job.args)


def _stages(jobs):
    """Groups the jobs so that each one comes after those that make its inputs."""
    waiting = list(jobs)
    while waiting:
        unmade = {output for job in waiting for output in job.outputs}
        ready = [job for job in waiting if unmade.isdisjoint(job.inputs)]
        if not ready:
            raise AssetError(waiting[0].name, "depends on itself")
        yield ready
        waiting = [job for job in waiting if not unmade.isdisjoint(job.inputs)]


class Build:
    """Brings the outputs of a set of jobs up to date and removes those no job makes any more."""

    def __init__(self, folders):
        self._folder = folders.build
        self._record = folders.work / "signatures.json"
        try:
            self._made = json.loads(self._record.read_text())
        except (OSError, ValueError):
            self._made = {}

    def run(self, jobs):
        """Returns how many jobs were stale."""
        try:
            self._remove_orphans(jobs)
            return sum(self._run_stage(stage) for stage in _stages(jobs))
        finally:
            self._save()

    def _save(self):
        self._record.parent.mkdir(parents=True, exist_ok=True)
        self._record.write_text(json.dumps(self._made))

    def _mark(self, job, signature):
        self._made.update({str(output): signature for output in job.outputs})

    def _remove_orphans(self, jobs):
        wanted = {str(output) for job in jobs for output in job.outputs}
        for orphan in self._made.keys() - wanted:
            # The record of a copied folder names the original's files.
            if Path(orphan).is_relative_to(self._folder):
                Path(orphan).unlink(missing_ok=True)
            del self._made[orphan]

    def _is_fresh(self, job, signature):
        return all(self._made.get(str(out)) == signature and out.exists() for out in job.outputs)

    def _run_stage(self, jobs):
        signed = [(job, _signature(job)) for job in jobs]
        stale = [(job, signature) for job, signature in signed if not self._is_fresh(job, signature)]
        if not stale:
            return 0
        from concurrent.futures import ProcessPoolExecutor  # Slow to import; rarely needed.

        print(f"assets: building {len(stale)} of {len(jobs)}", flush=True)
        for job, _ in stale:
            self._mark(job, None)
        self._save()  # A build that is killed now leaves no half-written file that counts as made.
        with ProcessPoolExecutor() as pool:
            running = [(job, signature, pool.submit(_execute, job)) for job, signature in stale]
        for job, signature, future in running:
            if not future.exception():
                self._mark(job, signature)
        for _, _, future in running:
            future.result()
        return len(stale)
