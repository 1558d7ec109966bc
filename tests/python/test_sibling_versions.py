"""The version test that every sibling import passes, with the sibling stand-ins told to publish
other versions."""
import pytest

from test_start_up import failing_import, startup_error

# Each test's code is the first import of the modules in its process, or its failure.
pytestmark = pytest.mark.fresh_process

PREFIX = "Unable to import module dependencies. Cannot import the zelkor.pictura module. "


@pytest.mark.parametrize("version, threshold, message", [
    ("23.4.9.9", None, "The zelkor.pictura module found has a version ('23.4.9.9') that is lower than the "
                       "referenced version of that module ('23.5.0.0')."),
    ("24.1.0.0", "24.0.0.0", "The installed version of the module ('24.1.0.0') is not compatible with the "
                             "referenced vesion of the module ('23.5.0.0'). The installed version of the module is "
                             "not compatible with the module versions < '24.0.0.0'. Update dendend module "
                             "'zelkor.zeduva' to a latest version."),
    ("none", None, "The zelkor.pictura module found does not have 'VERSION' attribute to check version "
                   "compatibility."),
    (None, "none", "The zelkor.pictura module found does not have 'BACKWARD_COMPATIBILITY_THRESHOLD' attribute "
                   "to check version compatibility."),
    ("str", None, "The 'VERSION' attribute of the zelkor.pictura module found is a 'str' object, not a version "
                  "object."),
    (None, "str", "The '_BACKWARD_COMPATIBILITY_THRESHOLD' attribute of the zelkor.pictura module found is a 'str' "
                  "object, not a version object."),
])
def test_a_sibling_failing_the_version_test(build, version, threshold, message):
    env = build.env(ZELKOR_STANDIN_PICTURA_VERSION=version, ZELKOR_STANDIN_PICTURA_THRESHOLD=threshold)
    chain = failing_import(build, "zelkor.zeduva", env=env)
    assert chain == [("ImportError", startup_error("zelkor.zeduva", -1009)), ("ImportError", PREFIX + message)]


@pytest.mark.parametrize("version, threshold", [("23.5.0.0", "23.5.0.0"), ("23.10.0.0", "22.6.0.0"),
                                                ("99.0.0.0", "1.0.0.0")])
def test_a_sibling_passing_the_version_test(build, version, threshold):
    env = build.env(ZELKOR_STANDIN_PICTURA_VERSION=version, ZELKOR_STANDIN_PICTURA_THRESHOLD=threshold)
    assert build.run("import zelkor.zeduva; print(zelkor.zeduva.VERSION)", env=env).stdout == "23.5.0.0\n"


def test_a_sibling_failing_to_initialise(build):
    chain = failing_import(build, "zelkor.bytepipe", env=build.env(ZELKOR_STANDIN_TYPEVIEW_FAIL=1))
    assert chain[0] == ("ImportError", startup_error("zelkor.bytepipe", -1009))
    assert chain[2] == ("ImportError", "zelkor.typeview stand-in told to fail")
