"""The callback tables as the managed side reads them: every slot it takes, by position, is the
native function of that name (or empty where the function does not exist yet)."""

# The managed side's name of each slot and the native function it must be.
SLOTS = {
    "ReadString": "fn_read_py_string", "ReadBool": "fn_read_py_bool", "ReadVersLong": "fn_read_py_vers_long",
    "ReadDouble": "fn_read_py_double", "ReadDecimal": "fn_read_py_decimal",
    "ReadDecimalTuple": "fn_read_py_decimal_tuple", "ReadVersDateTime": "fn_read_py_vers_datetime",
    "ReadVersDate": "fn_read_py_vers_date", "ReadVersTime": "fn_read_py_vers_time",
    "ReadTimeDelta": "fn_read_py_datetimedelta", "ReadGuid": "fn_read_py_guid",
    "WriteTpo": "fn_write_py_tpo", "WriteBool": "fn_write_py_bool", "WriteLong": "fn_write_py_long",
    "WriteULong": "fn_write_py_ulong", "WriteLongLong": "fn_write_py_longlong",
    "WriteULongLong": "fn_write_py_ulonglong", "WriteDouble": "fn_write_py_double",
    "WriteDecimal": "fn_write_py_decimal", "WriteDateTime": "fn_write_py_date_time",
    "WriteDateTimeOffset": "fn_write_py_date_time_offset", "WriteTimeDelta": "fn_write_py_datetimedelta",
    "WriteTimeZone": "fn_write_py_timezone", "WriteGuid": "fn_write_py_guid", "WriteChar": "fn_write_py_char",
    "BufferSize": "fn_get_sizeof_py_byffer", "BufferCreate": "fn_create_py_byffer",
    "BufferRead": "fn_read_py_buffer_view", "BufferRelease": "fn_release_py_buffer",
    "IterNext": "fn_clbk_iter_next", "ListLength": "fn_clbk_ucol_list_length",
    "ListLongLength": "fn_clbk_ucol_list_longlength", "ListRemoveAt": "fn_clbk_ucol_remove_at",
    "ListClear": "fn_clbk_ucol_clear", "SequenceLength": "fn_clbk_ucol_sequence_length",
    "SequenceLongLength": "fn_clbk_ucol_sequence_longlength", "GetEnumerator": "fn_clbk_ucol_get_enumerator",
    "ObjectLength": "fn_clbk_ucol_object_length", "CreateFastList": "fn_clbk_ucol_create_fast_list",
    "CreateFastLongList": "fn_clbk_ucol_create_fast_longlist", "GetUnicodeBytes": "fn_clbk_ucol_get_unicode_bytes",
    "ListGetItem": "fn_clbk_olist_get_item", "ListSetItem": "fn_clbk_olist_set_item", "ListAdd": "fn_clbk_olist_add",
    "ListInsert": "fn_clbk_olist_insert", "ListRemove": "fn_clbk_olist_remove",
    "ListContains": "fn_clbk_olist_contains", "ListIndexOf": "fn_clbk_olist_index_of",
    "SetFastItem": "fn_clbk_olist_set_fast_item", "WriteClrIList": "fn_clbk_olist_write_clr_ilist",
    "WriteClrArrayList": "fn_clbk_olist_write_clr_arrlist", "WriteClrArray": "fn_clbk_olist_write_clr_array", "SequenceGetItem": "fn_clbk_oseq_get_item", "SequenceContains": "fn_clbk_oseq_contains",
    "SequenceIndexOf": "fn_clbk_oseq_index_of", "StreamWrite": "fn_clbk_rawio_write",
    "StreamWriteByte": "fn_clbk_rawio_write_byte", "StreamRead": "fn_clbk_rawio_read",
    "StreamReadByte": "fn_clbk_rawio_readbyte", "StreamSeek": "fn_clbk_rawio_seek",
    "StreamFlush": "fn_clbk_rawio_flush", "StreamClose": "fn_clbk_rawio_close",
    "StreamReadable": "fn_clbk_rawio_readable", "StreamWritable": "fn_clbk_rawio_writable",
    "StreamSeekable": "fn_clbk_rawio_seekable", "StreamTell": "fn_clbk_rawio_tell",
    "StreamLength": "fn_clbk_rawio_length",
}


def test_every_slot_is_the_function_of_its_name(build):
    for module, assembly in (("zeduva", "WrpInterop.Zelkor.Zeduva"), ("bytepipe", "WrpInterop.Zelkor.BytePipe")):
        out = build.run(f"""
            import ctypes, probe
            import zelkor.{module} as m
            lib = ctypes.PyDLL(m.__file__)
            slots = probe.managed("Slots", ctypes.py_object, cls="Zelkor.WrpGen.Testing.TableProbe",
                                  assembly={assembly!r})()
            seen = dict(line.split("=") for line in slots.splitlines())
            for name, function in {SLOTS!r}.items():
                expected = ctypes.cast(getattr(lib, function), ctypes.c_void_p).value if function else None
                actual = int(seen.pop(name)) or None
                if actual != expected:
                    print("mismatch", name, function)
            print("unchecked", sorted(seen))
        """).stdout.splitlines()
        assert out == ["unchecked []"], module
