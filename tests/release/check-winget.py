#!/usr/bin/python3
"""check-winget.py DIST: checks the winget manifests in DIST/winget/ against
the schemas of packaging/winget/schema/ (the subset of winget's 1.6.0
manifest schemas that they use), and against the files they describe: each
InstallerSha256 is the SHA-256 of the file its InstallerUrl names in DIST,
each ProductCode is that package's, every manifest names one package and
version, and no two installers share architecture, type and scope.

Then it shows that the checks catch faults: each of a table of damaged
copies of the manifests must be refused."""

import copy
import hashlib
import json
import pathlib
import subprocess
import sys
import zipfile

import jsonschema
import yaml

SCHEMAS = pathlib.Path(__file__).resolve().parents[2] / "packaging" / "winget" / "schema"
SCHEMA_OF_TYPE = {"version": "version", "installer": "installer", "defaultLocale": "defaultLocale"}


def load_schemas():
    store = {}
    for path in SCHEMAS.glob("*.schema.json"):
        schema = json.loads(path.read_text(encoding="utf-8"))
        store[path.name] = schema
    return store


def validator(store, kind):
    schema = store[f"{kind}.schema.json"]
    resolver = jsonschema.RefResolver(base_uri="", referrer=schema, store=store)
    return jsonschema.Draft7Validator(schema, resolver=resolver)


def msi_property(path, name):
    table = subprocess.run(["msiinfo", "export", str(path), "Property"], check=True,
                           capture_output=True, text=True).stdout
    for line in table.splitlines():
        key, _, value = line.rstrip("\r").partition("\t")
        if key == name:
            return value
    return None


def problems(manifests, store, dist):
    """The faults of a set of manifests {file name: parsed YAML}, as texts."""
    found = []
    for name, manifest in manifests.items():
        kind = manifest.get("ManifestType") if isinstance(manifest, dict) else None
        if kind not in SCHEMA_OF_TYPE:
            found.append(f"{name}: unknown ManifestType {kind!r}")
            continue
        for error in validator(store, SCHEMA_OF_TYPE[kind]).iter_errors(manifest):
            where = "/".join(str(p) for p in error.absolute_path)
            found.append(f"{name}: {where}: {error.message}")
    if found:
        return found
    identities = {(m["PackageIdentifier"], m["PackageVersion"]) for m in manifests.values()}
    if len(identities) != 1:
        found.append(f"the manifests name different packages or versions: {sorted(identities)}")
    kinds = sorted(m["ManifestType"] for m in manifests.values())
    if kinds != ["defaultLocale", "installer", "version"]:
        found.append(f"the set is not version, installer and defaultLocale: {kinds}")
    installers = [i for m in manifests.values() if m["ManifestType"] == "installer"
                  for i in m["Installers"]]
    keys = [(i["Architecture"], i["InstallerType"], i.get("Scope")) for i in installers]
    if len(set(keys)) != len(keys):
        found.append(f"two installers share architecture, type and scope: {keys}")
    for installer in installers:
        file = dist / installer["InstallerUrl"].rsplit("/", 1)[-1]
        if not file.is_file():
            found.append(f"{installer['InstallerUrl']}: no such file in {dist}")
            continue
        digest = hashlib.sha256(file.read_bytes()).hexdigest()
        if installer["InstallerSha256"].lower() != digest:
            found.append(f"{file.name}: InstallerSha256 {installer['InstallerSha256']} is not {digest}")
        if installer["InstallerType"] == "zip":
            with zipfile.ZipFile(file) as archive:
                members = set(archive.namelist())
            for nested in installer["NestedInstallerFiles"]:
                if nested["RelativeFilePath"].replace("\\", "/") not in members:
                    found.append(f"{file.name} holds no {nested['RelativeFilePath']}")
        if installer["InstallerType"] == "msi":
            code = msi_property(file, "ProductCode")
            named = [installer.get("ProductCode")] + [
                e.get("ProductCode") for e in installer.get("AppsAndFeaturesEntries", [])]
            if any(c != code for c in named if c is not None) or installer.get("ProductCode") is None:
                found.append(f"{file.name}: ProductCode {named} is not the package's {code}")
    return found


def first_installer(manifests):
    return next(m for m in manifests.values() if m["ManifestType"] == "installer")["Installers"][0]


# (what is damaged, how): each must be refused.
DAMAGES = [
    ("a hash of another file", lambda m: first_installer(m).update(InstallerSha256="0" * 64)),
    ("a product code of another package",
     lambda m: first_installer(m).update(ProductCode="{00000000-0000-0000-0000-000000000000}")),
    ("an unknown architecture", lambda m: first_installer(m).update(Architecture="mips")),
    ("a field winget does not know", lambda m: first_installer(m).update(InstallerSize=1)),
    ("no licence", lambda m: next(v for v in m.values()
                                   if v["ManifestType"] == "defaultLocale").pop("License")),
    ("another manifest version", lambda m: next(iter(m.values())).update(ManifestVersion="1.0.0")),
    ("another package version", lambda m: next(iter(m.values())).update(PackageVersion="0.1")),
    ("a zip without its program",
     lambda m: next(i for i in first_installer_list(m) if i["InstallerType"] == "zip")
     .pop("NestedInstallerFiles")),
    ("a program not in the zip",
     lambda m: next(i for i in first_installer_list(m) if i["InstallerType"] == "zip")
     ["NestedInstallerFiles"][0].update(RelativeFilePath="quorbel.exe")),
    ("an installer twice", lambda m: first_installer_list(m).append(copy.deepcopy(first_installer(m)))),
]


def first_installer_list(manifests):
    return next(m for m in manifests.values() if m["ManifestType"] == "installer")["Installers"]


def main(dist):
    dist = pathlib.Path(dist)
    store = load_schemas()
    manifests = {p.name: yaml.safe_load(p.read_text(encoding="utf-8"))
                 for p in sorted((dist / "winget").glob("*.yaml"))}
    failures = 0
    found = problems(manifests, store, dist)
    for problem in found:
        print(f"FAIL: {problem}")
    failures += bool(found)
    if not found:
        print(f"ok: {', '.join(manifests)} match the schemas and the files of {dist}")
    for what, damage in DAMAGES:
        damaged = copy.deepcopy(manifests)
        damage(damaged)
        if problems(damaged, store, dist):
            print(f"ok: refused with {what}")
        else:
            print(f"FAIL: accepted with {what}")
            failures += 1
    passed = 1 + len(DAMAGES) - failures
    print(f"winget manifests: {passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
