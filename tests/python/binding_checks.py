"""The test of binding order that each topic with a table of bindings runs.

A type binds its managed entries in the order of its table. With every entry from a position on
missing, its binding fails at the entry of that position, the first one missing: which shows that
each entry is bound before all that follow it. A topic file names the test and hands over its own
table:

    test_each_binding_stops_at_its_first_missing_entry = binding_checks.stop_test(
        "zelkor.zeduva.theme", "WrpNs_Theme", [(name, wrapper, entries) for name, wrapper, _, entries in SURFACES])
"""
import pytest

import probe


def stop_test(module, space, surfaces, whole=False):
    """A test, one case per position up to the longest list of entries, that making each type of
    `surfaces` (name, own name of its binding class, its entries in binding order) of the module
    fails with the binding message of the entry at that position; see probe.binding_stops for
    `space` and `whole`."""
    surfaces = list(surfaces)

    @pytest.mark.parametrize("position", range(max(len(entries) for _, _, entries in surfaces)))
    def test(build, position):
        got, expected = probe.binding_stops(build, module, space, surfaces, position, whole)
        assert got == expected
    return test
