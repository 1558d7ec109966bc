"""A run of the suite with a test file that cannot be collected (one that does not parse, say) ends
once the files are collected, before any test runs, with pytest's status for an interrupted run (2),
with xdist's workers as without them. Without workers pytest ends it so itself; with workers the
controller would run the tests that were collected and end with the status of failed tests (1),
and scripts/test would go on to the production tree and the other Python versions. The report is
pytest's in both: each file's "ERROR collecting" section, and "Interrupted: N errors during
collection". --continue-on-collection-errors runs the tests, as it does without workers.

The checkout's root conftest.py installs it, so that every run of pytest in the checkout has it,
whatever it names."""
import pytest


class _CollectionErrors:
    def __init__(self):
        self.count = 0

    def pytest_collectreport(self, report):
        # On the controller, every worker's errors, each once.
        if report.failed:
            self.count += 1

    # A worker sends its errors before it says that it has collected, and the tests are handed out
    # only once every worker has: the first to say so has sent them all.
    @pytest.hookimpl(optionalhook=True)
    def pytest_xdist_node_collection_finished(self, node, ids):
        if self.count and not node.config.option.continue_on_collection_errors:
            raise pytest.Session.Interrupted(
                "%d error%s during collection" % (self.count, "s" if self.count != 1 else ""))


def pytest_configure(config):
    config.pluginmanager.register(_CollectionErrors(), "collection errors")
