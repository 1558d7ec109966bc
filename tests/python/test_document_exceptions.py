"""The document exception classes: a wrapper class tree (not Python exceptions) whose host
states follow their bases, so that a base's failed binding is reported, chained, by every class
below it."""

NAMES = ["InvalidPasswordException", "OOXMLCorruptFileException", "OOXMLException", "OdpException",
         "OdpReadException", "PptCorruptFileException", "PptEditException", "PptException", "PptReadException",
         "PptUnsupportedFormatException", "PptxCorruptFileException", "PptxEditException", "PptxException",
         "PptxReadException", "PptxUnsupportedFormatException"]


def test_the_class_tree_and_construction(build):
    out = build.run("""
        import zelkor.zeduva as z
        print({n: getattr(z, n).__base__.__name__ for n in %r})
        e = z.PptxCorruptFileException("broken")
        print(str(e), "|", repr(z.OdpException()), "|", z.PptException(message=None))
        def raise_it():
            raise e
        for attempt in (lambda: z.PptException(1), lambda: z.PptException("a", "b"), raise_it):
            try:
                attempt()
            except TypeError as error:
                print(error.args[0])
        print(z.OOXMLException._is_assignable(e), z.PptException._is_assignable(e), isinstance(e, z.PptxException))
        print(sorted(k for k in vars(z.PptxException) if not k.startswith("__")))
    """ % NAMES).stdout.splitlines()
    bases = eval(out[0])
    assert bases == {
        "InvalidPasswordException": "object", "OOXMLException": "object", "OOXMLCorruptFileException": "OOXMLException",
        "OdpException": "object", "OdpReadException": "OdpException", "PptException": "object",
        "PptEditException": "PptException", "PptReadException": "PptException",
        "PptCorruptFileException": "PptReadException", "PptUnsupportedFormatException": "PptReadException",
        "PptxException": "OOXMLException", "PptxEditException": "PptxException", "PptxReadException": "PptxException",
        "PptxCorruptFileException": "PptxReadException", "PptxUnsupportedFormatException": "PptxReadException"}
    assert out[1].startswith("Zelkor.Zeduva.PptxCorruptFileException: broken | Zelkor.Zeduva.OdpException: ")
    assert out[2] == str(["PptException() takes at most 0 arguments (1 given)", "can't build String from 'int'"])
    assert out[3] == str(["PptException() takes at most 0 arguments (2 given)",
                          "PptException() takes at most 1 argument (2 given)"])
    assert out[4] == "exceptions must derive from BaseException"
    assert out[5] == "True False True"
    assert out[6] == str(sorted(["_cast_as", "_cast_from", "_cast_to", "_is_assignable", "_reinterpret_obj",
                                 "_type_of", "get_type", "_zelkor_clr_castable_obj", "_zelkor_clr_host"]))


def test_a_failed_base_binding_is_reported_chained_by_every_class_below_it(build):
    out = build.run("""
        import zelkor.zeduva as z
        for T in (z.PptxUnsupportedFormatException, z.OOXMLException, z.PptException):
            try:
                T("m")
                print("made", T.__name__)
            except TypeError as error:
                cause = error.__cause__
                print(error, "<-", cause if cause is None else str(cause)[-48:])
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE="WrpNs_Zelkor.WrpNs_Zeduva.WrpCs_OOXMLExc_1C2B514D.btp_CastTo"))
    lines = out.stdout.splitlines()
    own = "Method 'btp_CastTo' not found (error=-2146233069)"
    assert lines[0] == f"one or more refereced type is not initialized <- {own[-48:]}"
    assert lines[1].endswith(f"an error occurred - {own} <- None")
    assert lines[2] == "made PptException"
