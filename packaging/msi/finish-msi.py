#!/usr/bin/python3
"""finish-msi.py MSI PACKAGE_CODE EPOCH: completes, in place, the package
that wixl made from quorbel.wxs with what wixl cannot write:

- the custom actions that run bar_handover.exe (from the Binary table), at
  fixed places of the installation's sequence;
- the old version's removal right after InstallValidate, before any file of
  the new one is written (wixl puts it after InstallFinalize), and a fixed
  place for the choice of Program Files before CostInitialize (wixl's varies);
- the condition of the Run value's component;
- the replacing of an installed package of the same version (the other
  build, 32 or 64-bit: both install into one folder);
- the public properties an installation for all users passes on;
- the package code PACKAGE_CODE and the creation and saving time EPOCH
  (seconds since 1970) of the summary information: wixl writes a random code
  and the time of the build, and with these fixed one set of sources gives
  one set of bytes."""

import sys

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# FILETIME counts 100 ns steps from 1601-01-01.
SECONDS_1601_TO_1970 = 11644473600

# Custom action types (msidefs.h).
EXE_IN_BINARY = 2
CONTINUE = 64  # the action's exit code is not checked
ASYNC = 128  # with CONTINUE: started, not waited for
DEFERRED = 1024  # runs in the installation script, as the user

# Upgrade attributes (msidefs.h).
MIGRATE_FEATURES = 1
MAX_INCLUSIVE = 512

RESTART_MARKER = '"[TempFolder]quorbel-restart-after-install"'
BAR = '"[INSTALLDIR]quorbel.exe"'
REMOVING = 'REMOVE~="ALL"'
REMOVING_FOR_GOOD = 'REMOVE~="ALL" AND NOT UPGRADINGPRODUCTCODE'

# (action, type, source, target, condition, sequence)
ACTIONS = [
    # A running bar would hold its file: it is asked to end first, and the
    # installation stops where it does not.
    ("CloseBarToRemove", EXE_IN_BINARY, "BarHandover", f"close {BAR}", REMOVING, 1390),
    ("CloseBarToInstall", EXE_IN_BINARY, "BarHandover", f"close {BAR} {RESTART_MARKER}",
     f"NOT {REMOVING}", 1395),
    # The bar's own menu item may have written the Run value, which the
    # installation does not own; the settings go only when asked for.
    ("ForgetRunValue", EXE_IN_BINARY + DEFERRED, "BarHandover", "forget-run", REMOVING_FOR_GOOD,
     6590),
    ("ForgetSettings", EXE_IN_BINARY + DEFERRED, "BarHandover", "forget-settings",
     f"{REMOVING_FOR_GOOD} AND REMOVESETTINGS=1", 6595),
    # Where a bar was closed for the installation, it runs again afterwards.
    ("RestartBar", EXE_IN_BINARY + CONTINUE + ASYNC, "BarHandover",
     f"restart {BAR} {RESTART_MARKER}", f"NOT {REMOVING}", 6700),
]

SECURE_PROPERTIES = ["INSTALLDIR", "STARTWITHWINDOWS", "REMOVESETTINGS", "RUNVALUEFOUND"]


def quoted(text):
    return "'" + text.replace("'", "''") + "'"


def run(database, sql):
    Libmsi.Query.new(database, sql).execute(None)


def property_value(database, name):
    query = Libmsi.Query.new(database, f"SELECT `Value` FROM `Property` WHERE `Property` = {quoted(name)}")
    query.execute(None)
    record = query.fetch()
    query.close()
    return record.get_string(1) if record is not None else ""


def secure_properties(database):
    present = [p for p in property_value(database, "SecureCustomProperties").split(";") if p]
    return ";".join(present + [p for p in SECURE_PROPERTIES if p not in present])


def main(path, package_code, epoch):
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    for action, kind, source, target, condition, sequence in ACTIONS:
        run(database, "INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES "
            f"({quoted(action)}, {kind}, {quoted(source)}, {quoted(target)})")
        run(database, "INSERT INTO `InstallExecuteSequence` (`Action`, `Condition`, `Sequence`) "
            f"VALUES ({quoted(action)}, {quoted(condition)}, {sequence})")
    run(database, "UPDATE `InstallExecuteSequence` SET `Sequence` = 1401 "
        "WHERE `Action` = 'RemoveExistingProducts'")
    # Where wixl schedules an action before another, its number and its row
    # vary from run to run: the choice of Program Files is scheduled here.
    for table in ("InstallExecuteSequence", "InstallUISequence"):
        run(database, f"INSERT INTO `{table}` (`Action`, `Condition`, `Sequence`) "
            "VALUES ('PerMachineFolder', 'ALLUSERS=1 AND NOT INSTALLDIR', 790)")
    # The attributes belong to the Upgrade table's key: the row is replaced.
    upgrade_code, version = property_value(database, "UpgradeCode"), property_value(database, "ProductVersion")
    run(database, "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'")
    run(database, "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) "
        f"VALUES ({quoted(upgrade_code)}, {quoted(version)}, {MIGRATE_FEATURES + MAX_INCLUSIVE}, "
        "'WIX_UPGRADE_DETECTED')")
    run(database, "UPDATE `Component` SET `Condition` = 'STARTWITHWINDOWS=1 OR RUNVALUEFOUND' "
        "WHERE `Component` = 'StartWithWindows'")
    secure = secure_properties(database)
    run(database, "DELETE FROM `Property` WHERE `Property` = 'SecureCustomProperties'")
    run(database, "INSERT INTO `Property` (`Property`, `Value`) VALUES "
        f"('SecureCustomProperties', {quoted(secure)})")
    database.commit()

    summary = Libmsi.SummaryInfo.new(database, 4)
    summary.set_string(Libmsi.Property.UUID, package_code)
    filetime = (int(epoch) + SECONDS_1601_TO_1970) * 10_000_000
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()
    database.commit()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
