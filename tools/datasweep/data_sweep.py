#!/usr/bin/env python3
"""Plays the game headless on the real data with one thing changed at a time, and counts
what happens: refused at load (status 2 and the one-line error), played through, diverted
(played, but the change kept a control the input script taps from showing) or broken (any
other status, a signal, a hang, or a report whose positions became NaN).

  tools/datasweep/data_sweep.py refs   [--jobs N] [--limit N] [--game EXE]
      every reference, list entries included: null, an object or template of the wrong
      kind, and another one of the right kind
  tools/datasweep/data_sweep.py values [--jobs N] [--limit N] [--game EXE]
      each number of the components' fields (each field once a file): 0, -1, 1e9, -1e9, 3e38

Each change is played twice: a new game that takes the mouse hunt on (the mice are made),
and a game past the first quest that walks to the shops and collects the walk's reward,
then starves (36 s in) and starts again from the death panel. The broken and diverted
cases are printed; exit status 1 when one broke. Needs build/app/towncat (scripts/build).
"""
import argparse
import concurrent.futures
import json
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
GAME = ROOT / "build/app/towncat"
ASSETS = ROOT / "assets"

# Offsets of the record's fields in the default save (the food, water and sleep levels are
# floats from 366 on, the current quest an int at 391).
FOOD_AT, QUEST_AT = 366, 391
QUEST_AND_DEATH_SCRIPT = ("0.5 key tap Return\n0.6 key down A\n1.6 key up A\n1.7 key down W\n21.7 key up W\n"
                          "21.8 key down D\n22.8 key up D\n22.9 key down W\n27.9 key up W\n29 key tap Return\n"
                          "42 tap HUD/DeathPanel/StartAgain\n")
RUNS = [  # seconds, food, quest, input script
    (8, 100.0, 0, "0.5 key tap Return\n1 key down W\n3 key up W\n"),
    (46, 8.5, 1, QUEST_AND_DEATH_SCRIPT),
]
VALUES = [0, -1, 1e9, -1e9, 3e38]


def data_files():
    return sorted(list((ASSETS / "scenes").glob("*.scene.json")) + list((ASSETS / "templates").rglob("*.json")))


def template_name(path):
    return str(path.relative_to(ASSETS / "templates").with_suffix(""))


def root_types(templates, name):
    j = templates.get(name)
    if j is None:
        return set()
    types = {c.get("type") for c in j.get("components", [])}
    return types | root_types(templates, j["template"]) if "template" in j else types


class FileObjects:
    """The objects of one file by path, with the component types each carries."""

    def __init__(self, doc, templates):
        self.types = {}
        self.ids = {}
        roots = doc["objects"] if "objects" in doc else [doc]
        for obj in roots:
            self.visit(obj, "", templates)

    def visit(self, obj, parent, templates):
        name = obj.get("name") or templates.get(obj.get("template"), {}).get("name", "")
        path = parent + "/" + name if parent else name
        types = {c.get("type") for c in obj.get("components", [])}
        if "template" in obj:
            types |= root_types(templates, obj["template"])
        self.types[path] = types
        if "id" in obj:
            self.ids["#" + obj["id"]] = path
        for child in obj.get("children", []):
            self.visit(child, path, templates)

    def of(self, target):
        return self.types.get(self.ids.get(target, target), set())


def field_sites(doc):
    """(json path to a field value, component type, field) of every component field."""
    def walk(node, where):
        if isinstance(node, dict):
            for component_index, c in enumerate(node.get("components", [])):
                for field, value in c.items():
                    if field not in ("type", "enabled", "removed"):
                        yield where + ["components", component_index, field], c.get("type"), field, value
            for i, child in enumerate(node.get("children", [])):
                yield from walk(child, where + ["children", i])
    roots = doc["objects"] if "objects" in doc else None
    if roots is None:
        yield from walk(doc, [])
    else:
        for i, obj in enumerate(roots):
            yield from walk(obj, ["objects", i])


def reference_changes(templates):
    """Every reference and template field, list entries included, and what to put there."""
    for path in data_files():
        doc = json.loads(original(path))
        objects = FileObjects(doc, templates)
        for where, component, field, value in field_sites(doc):
            entries = list(enumerate(value)) if isinstance(value, list) else [(None, value)]
            for index, entry in entries:
                if not isinstance(entry, dict):
                    continue
                at = where + ([index] if index is not None else [])
                label = f"{component}.{field}" + (f"[{index}]" if index is not None else "")
                yield path, at, label, "null", None
                if "ref" in entry:
                    kinds = objects.of(entry["ref"])
                    others = [p for p in objects.types if p != objects.ids.get(entry["ref"], entry["ref"])]
                    wrong = [p for p in others if not (objects.types[p] & kinds)]
                    same = [p for p in others if objects.types[p] == kinds]
                    if wrong:
                        yield path, at, label, "wrong-typed", {"ref": wrong[0]}
                    if same:
                        yield path, at, label, "wrong-object", {"ref": same[len(same) // 2]}
                elif "template" in entry:
                    kinds = root_types(templates, entry["template"])
                    others = [t for t in templates if t != entry["template"]]
                    wrong = [t for t in others if not (root_types(templates, t) & kinds)]
                    same = [t for t in others if root_types(templates, t) == kinds]
                    if wrong:
                        yield path, at, label, "wrong-typed", {"template": wrong[0]}
                    if same:
                        yield path, at, label, "wrong-object", {"template": same[0]}


def value_changes(templates):
    """Each number of a component field (each coordinate of a vector), set to each of VALUES;
    a field that many objects of a file share (a waypoint's width) only where it first appears."""
    seen = set()
    for path in data_files():
        doc = json.loads(original(path))
        for where, component, field, value in field_sites(doc):
            numbers = [(None, value)] if isinstance(value, (int, float)) and not isinstance(value, bool) else [
                (i, v) for i, v in enumerate(value) if isinstance(v, (int, float)) and not isinstance(v, bool)
            ] if isinstance(value, list) else []
            for index, _ in numbers:
                at = where + ([index] if index is not None else [])
                label = f"{component}.{field}" + (f"[{index}]" if index is not None else "")
                if (path, label) in seen:
                    continue
                seen.add((path, label))
                for v in VALUES:
                    yield path, at, label, repr(v), v


# The files as they were when the sweep began: the change paths were found in these.
ORIGINALS = {}


def original(path):
    if path not in ORIGINALS:
        ORIGINALS[path] = path.read_text()
    return ORIGINALS[path]


def changed(path, at, new):
    doc = json.loads(original(path))
    node = doc
    for key in at[:-1]:
        node = node[key]
    node[at[-1]] = new
    return json.dumps(doc)


def lost_numbers(report):
    """Where the run's report lost a number (a NaN is written as null), or "" when it has none."""
    try:
        doc = json.loads(report.read_text())
    except (OSError, ValueError):
        return "no report"
    def find(node, where):
        if isinstance(node, dict):
            for key, value in node.items():
                yield from find(value, where + "." + key)
        elif isinstance(node, list):
            for i, value in enumerate(node):
                if value is None:
                    yield where
                yield from find(value, f"{where}[{i}]")
    return ", ".join(sorted(set(find(doc, ""))))


def play(assets, relative, text, workdir):
    """The outcome of the runs on assets with `relative` replaced by text."""
    target = assets / relative
    original = target.read_bytes()
    target.write_text(text)
    try:
        for seconds, food, quest, script in RUNS:
            data = pathlib.Path(tempfile.mkdtemp(dir=workdir))
            save = bytearray((ROOT / "tests/fixtures/saves/default.ws").read_bytes())
            save[FOOD_AT:FOOD_AT + 4] = struct.pack("<f", food)
            save[QUEST_AT:QUEST_AT + 4] = struct.pack("<i", quest)
            (data / "Data.ws").write_bytes(save)
            (data / "settings.json").write_text('{"ads.failLoad": 1}\n')
            args = [str(GAME), "--headless", "--seconds", str(seconds), "--seed", "1", "--data-dir", str(data),
                    "--assets", str(assets), "--report", str(data / "report.json")]
            if script:
                (data / "input.txt").write_text(script)
                args += ["--input", str(data / "input.txt")]
            try:
                run = subprocess.run(args, capture_output=True, text=True, timeout=120)
                status, output = run.returncode, (run.stdout + run.stderr).strip()
            except subprocess.TimeoutExpired:
                status, output = "hang", ""
            lost = status == 0 and lost_numbers(data / "report.json")
            shutil.rmtree(data, ignore_errors=True)
            last = output.splitlines()[-1] if output else ""
            if lost:
                return "broken", f"status 0, but the report has {lost}"
            if status == 2 and last.startswith("towncat: bad scene data: "):
                return "refused", last
            if status == 2 and last.startswith("towncat: bad input script: ") and "to tap" in last:
                return "diverted", last  # played, but the change kept the scripted control from showing
            if status != 0:
                return "broken", f"status {status}: {last}"
        return "played", ""
    finally:
        target.write_bytes(original)


def main():
    global GAME
    parser = argparse.ArgumentParser()
    parser.add_argument("sweep", choices=["refs", "values"])
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--limit", type=int, default=0)
    parser.add_argument("--game", default=str(GAME), help="the towncat executable to play")
    args = parser.parse_args()
    GAME = pathlib.Path(args.game)
    templates = {template_name(p): json.loads(original(p)) for p in (ASSETS / "templates").rglob("*.json")}
    changes = list((reference_changes if args.sweep == "refs" else value_changes)(templates))
    if args.limit:
        changes = changes[:args.limit]
    work = pathlib.Path(tempfile.mkdtemp(prefix="towncat-sweep-"))
    copies = []
    for j in range(args.jobs):
        copies.append(work / f"assets{j}")
        shutil.copytree(ASSETS, copies[-1])
        for path, text in ORIGINALS.items():  # the very files the changes were found in
            (copies[-1] / path.relative_to(ASSETS)).write_text(text)

    outcomes = ("refused", "played", "diverted", "broken")
    counts = dict.fromkeys(outcomes, 0)
    kinds = {}
    broken = []

    def job(worker, items):
        out = []
        for done, (path, at, label, kind, new) in enumerate(items):
            if worker == 0 and done % 50 == 0:
                print(f"{done * args.jobs} of {len(changes)}", file=sys.stderr, flush=True)
            outcome, detail = play(copies[worker], path.relative_to(ASSETS), changed(path, at, new), work)
            if outcome in ("broken", "diverted"):
                print(f"{outcome} as found: {path.relative_to(ASSETS)} {label} = {kind}: {detail}", file=sys.stderr,
                      flush=True)
            out.append((path, at, label, kind, outcome, detail))
        return out

    shards = [changes[j::args.jobs] for j in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        print(f"{len(changes)} changes, {args.jobs} at a time", file=sys.stderr, flush=True)
        for results in pool.map(job, range(args.jobs), shards):
            for path, at, label, kind, outcome, detail in results:
                counts[outcome] += 1
                kinds.setdefault(kind, dict.fromkeys(outcomes, 0))[outcome] += 1
                if outcome in ("broken", "diverted"):
                    broken.append(f"{outcome.upper()} {path.relative_to(ASSETS)} {'/'.join(map(str, at))} "
                                  f"({label} = {kind}): {detail}")
    shutil.rmtree(work, ignore_errors=True)
    for line in broken:
        print(line)
    for kind, c in list(kinds.items()) + [("all", counts)]:
        print(f"{kind}: " + ", ".join(f"{c[o]} {o}" for o in outcomes))
    return 1 if counts["broken"] else 0


if __name__ == "__main__":
    sys.exit(main())
