"""The charts module as its initialisation builds it: its enumerations and its classes and
interfaces checked against the module's tables (type IDs, interface sets, markers, bases, registry
entries), the order in which it readies its types, every failing step with its code and message
followed by a successful import, and enumeration classes that stay alive for their converters when
the module lets them go.

The tables name every type of the module; the types that this tree does not describe yet are left
out of the checks, and the test of the complete set of names waits for them."""
import pytest

import module_checks
from module_checks import ROOT, type_error

# The classes and interfaces in the order of their registration: (name, kind, type ID, both
# interface sets).
REGISTRATIONS = [
    ("AxesCompositionNotCombinableException", "class", "A02D0D1C", ""),
    ("AxesManager", "class", "2F3FB92A", "IAxesManager"),
    ("Axis", "class", "C022398A", "IAxis IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("AxisFormat", "class", "136988BB", "IAxisFormat"),
    ("BaseChartValue", "class", "31D70BE2", "IBaseChartValue"),
    ("CannotCombine2DAnd3DChartsException", "class", "69201D8D", ""),
    ("Chart", "class", "DF43EE3C", "IShape ISlideComponent IPresentationComponent IHyperlinkContainer IGraphicalObject IChart IFormattedTextContainer IChartComponent IOverrideThemeable IThemeable"),
    ("ChartCategory", "class", "7F77F5D3", "IChartCategory"),
    ("ChartCategoryCollection", "class", "21D61B73", "IChartCategoryCollection _IterableWrapper _IColWrapper"),
    ("ChartCategoryLevelsManager", "class", "2104A9D3", "IChartCategoryLevelsManager"),
    ("ChartCellCollection", "class", "6FC9FF71", "IChartCellCollection _IterableWrapper"),
    ("ChartData", "class", "1F14AEFA", "IChartData"),
    ("ChartDataCell", "class", "01AD9BCD", "IChartDataCell"),
    ("ChartDataPoint", "class", "43510658", "IChartDataPoint IActualLayout"),
    ("ChartDataPointCollection", "class", "AD16E4E0", "IChartDataPointCollection _IterableWrapper _IColWrapper"),
    ("ChartDataPointLevel", "class", "ADABFB26", "IChartDataPointLevel"),
    ("ChartDataPointLevelsManager", "class", "CDC00D21", "IChartDataPointLevelsManager"),
    ("ChartDataWorkbook", "class", "778702D4", "IChartDataWorkbook"),
    ("ChartDataWorksheet", "class", "117DBA81", "IChartDataWorksheet"),
    ("ChartDataWorksheetCollection", "class", "5F13D135", "IChartDataWorksheetCollection _IterableWrapper _IColWrapper"),
    ("ChartLinesFormat", "class", "71BCB38B", "IChartLinesFormat"),
    ("ChartPlotArea", "class", "97A912B5", "IChartPlotArea ILayoutable IChartComponent ISlideComponent IPresentationComponent IActualLayout"),
    ("ChartPortionFormat", "class", "BDE4DE7D", "ISlideComponent IPresentationComponent IBasePortionFormat IChartPortionFormat"),
    ("ChartSeries", "class", "0CAC96FE", "IChartSeries IChartComponent ISlideComponent IPresentationComponent"),
    ("ChartSeriesCollection", "class", "B24C1934", "IChartSeriesCollection _IterableWrapper _IColWrapper"),
    ("ChartSeriesGroup", "class", "332AF171", "IChartSeriesGroup IChartComponent ISlideComponent IPresentationComponent"),
    ("ChartTextFormat", "class", "296D79DE", "IChartTextFormat"),
    ("ChartTitle", "class", "1F97A9B7", "IChartTitle ILayoutable IChartComponent ISlideComponent IPresentationComponent IOverridableText IFormattedTextContainer"),
    ("ChartTypeCharacterizer", "class", "6A85D8FD", ""),
    ("ChartWall", "class", "1109684B", "IChartWall"),
    ("DataLabel", "class", "A55A8609", "IDataLabel ILayoutable IChartComponent ISlideComponent IPresentationComponent IOverridableText IFormattedTextContainer IActualLayout"),
    ("DataLabelCollection", "class", "4B669043", "IDataLabelCollection IChartComponent ISlideComponent IPresentationComponent _IterableWrapper"),
    ("DataLabelFormat", "class", "C6C4CBE8", "ISlideComponent IPresentationComponent IDataLabelFormat IFormattedTextContainer IChartComponent"),
    ("DataSourceTypeForErrorBarsCustomValues", "class", "CCB38A20", "IDataSourceTypeForErrorBarsCustomValues"),
    ("DataTable", "class", "55EE0CF5", "IDataTable IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("DoubleChartValue", "class", "61F57971", "IBaseChartValue IDoubleChartValue ISingleCellChartValue"),
    ("ErrorBarsCustomValues", "class", "B25D5964", "IErrorBarsCustomValues"),
    ("ErrorBarsFormat", "class", "52D9D91A", "IErrorBarsFormat IChartComponent ISlideComponent IPresentationComponent"),
    ("Format", "class", "08AE27A4", "ISlideComponent IPresentationComponent IFormat"),
    ("IActualLayout", "interface", "A661AF80", ""),
    ("IAxesManager", "interface", "5E873F40", ""),
    ("IAxis", "interface", "A9F8B5E8", "IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("IAxisFormat", "interface", "2ACB21AC", ""),
    ("IBaseChartValue", "interface", "389C4AB7", ""),
    ("IChart", "interface", "DEC2BF9D", "IGraphicalObject IShape ISlideComponent IPresentationComponent IHyperlinkContainer IFormattedTextContainer IChartComponent IOverrideThemeable IThemeable"),
    ("IChartCategory", "interface", "1E4D1727", ""),
    ("IChartCategoryCollection", "interface", "203DA45E", "_IterableWrapper _IColWrapper"),
    ("IChartCategoryLevelsManager", "interface", "B854552C", ""),
    ("IChartCellCollection", "interface", "6E75AB39", "_IterableWrapper"),
    ("IChartComponent", "interface", "3133794D", "ISlideComponent IPresentationComponent"),
    ("IChartData", "interface", "1EAB360D", ""),
    ("IChartDataCell", "interface", "60FE4C87", ""),
    ("IChartDataPoint", "interface", "EA7D3F85", "IActualLayout"),
    ("IChartDataPointCollection", "interface", "5403011E", "_IterableWrapper _IColWrapper"),
    ("IChartDataPointLevel", "interface", "0C866872", ""),
    ("IChartDataPointLevelsManager", "interface", "8C09FDB9", ""),
    ("IChartDataWorkbook", "interface", "961D95D0", ""),
    ("IChartDataWorksheet", "interface", "A8081910", ""),
    ("IChartDataWorksheetCollection", "interface", "D6A44E74", "_IterableWrapper _IColWrapper"),
    ("IChartLinesFormat", "interface", "38D897FE", ""),
    ("IChartParagraphFormat", "interface", "137E99E9", ""),
    ("IChartPlotArea", "interface", "961F744B", "ILayoutable IChartComponent ISlideComponent IPresentationComponent IActualLayout"),
    ("IChartPortionFormat", "interface", "A4D448E0", "IBasePortionFormat"),
    ("IChartSeries", "interface", "FDF26A52", "IChartComponent ISlideComponent IPresentationComponent"),
    ("IChartSeriesCollection", "interface", "23DDA9E3", "_IterableWrapper _IColWrapper"),
    ("IChartSeriesGroup", "interface", "EA4ED2BF", "IChartComponent ISlideComponent IPresentationComponent"),
    ("IChartSeriesGroupCollection", "interface", "54242A24", "_IterableWrapper _IColWrapper"),
    ("IChartSeriesReadonlyCollection", "interface", "15458BF1", "_IterableWrapper _IColWrapper"),
    ("IChartTextBlockFormat", "interface", "E967EDC8", ""),
    ("IChartTextFormat", "interface", "08F0A67F", ""),
    ("IChartTitle", "interface", "66A52660", "ILayoutable IChartComponent ISlideComponent IPresentationComponent IOverridableText IFormattedTextContainer"),
    ("IChartWall", "interface", "F02E96BD", ""),
    ("IDataLabel", "interface", "C4803C7F", "ILayoutable IChartComponent ISlideComponent IPresentationComponent IOverridableText IFormattedTextContainer IActualLayout"),
    ("IDataLabelCollection", "interface", "8A56F4A7", "IChartComponent ISlideComponent IPresentationComponent _IterableWrapper"),
    ("IDataLabelFormat", "interface", "577979AE", "IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("IDataSourceTypeForErrorBarsCustomValues", "interface", "E59902B6", ""),
    ("IDataTable", "interface", "E4541A42", "IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("IDoubleChartValue", "interface", "0842FA63", "ISingleCellChartValue IBaseChartValue"),
    ("IErrorBarsCustomValues", "interface", "43257CFA", ""),
    ("IErrorBarsFormat", "interface", "F3F7505E", "IChartComponent ISlideComponent IPresentationComponent"),
    ("IFormat", "interface", "61F1611B", ""),
    ("IFormattedTextContainer", "interface", "D64E402C", "IChartComponent ISlideComponent IPresentationComponent"),
    ("ILayoutable", "interface", "EA444D1E", "IChartComponent ISlideComponent IPresentationComponent"),
    ("ILegend", "interface", "53005F57", "ILayoutable IChartComponent ISlideComponent IPresentationComponent IFormattedTextContainer"),
    ("ILegendEntryCollection", "interface", "41BE725B", ""),
    ("ILegendEntryProperties", "interface", "2E4FEA29", "IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("IMarker", "interface", "1087F1DE", ""),
    ("IMultipleCellChartValue", "interface", "A3C0749E", "IBaseChartValue"),
    ("IOverridableText", "interface", "645734D2", "IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("IPieSplitCustomPointCollection", "interface", "1D732CAF", "_IterableWrapper"),
    ("IRotation3D", "interface", "59CFAAB4", ""),
    ("ISingleCellChartValue", "interface", "C1C392D9", "IBaseChartValue"),
    ("IStringChartValue", "interface", "98CF2447", "IMultipleCellChartValue IBaseChartValue"),
    ("IStringOrDoubleChartValue", "interface", "B0A3589A", "ISingleCellChartValue IBaseChartValue"),
    ("ITrendline", "interface", "6DA98F13", "IOverridableText IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("ITrendlineCollection", "interface", "33A668C5", "_IterableWrapper"),
    ("IUpDownBarsManager", "interface", "5404E06F", ""),
    ("Legend", "class", "FA8712D1", "ILegend ILayoutable IChartComponent ISlideComponent IPresentationComponent IFormattedTextContainer"),
    ("LegendEntryCollection", "class", "50C095E2", "ILegendEntryCollection"),
    ("LegendEntryProperties", "class", "5FBA06A8", "ILegendEntryProperties IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("Marker", "class", "29ABEDD4", "IMarker"),
    ("PieSplitCustomPointCollection", "class", "7C955E93", "IPieSplitCustomPointCollection _IterableWrapper"),
    ("Rotation3D", "class", "60EBCD6E", "IRotation3D"),
    ("StringChartValue", "class", "31BFD4DE", "IBaseChartValue IStringChartValue IMultipleCellChartValue"),
    ("StringOrDoubleChartValue", "class", "49729B7A", "IBaseChartValue IStringOrDoubleChartValue ISingleCellChartValue"),
    ("Trendline", "class", "8C97D79E", "ITrendline IOverridableText IFormattedTextContainer IChartComponent ISlideComponent IPresentationComponent"),
    ("TrendlineCollection", "class", "3250ED95", "ITrendlineCollection _IterableWrapper"),
    ("UpDownBarsManager", "class", "B54CB3B0", "IUpDownBarsManager"),
]

# The enumerations in the order of their creation: (name, type ID).
ENUMERATIONS = [
    ("AxisAggregationType", "FC4FF5B1"),
    ("AxisPositionType", "C9AAB3DD"),
    ("BubbleSizeRepresentationType", "8983B9A5"),
    ("CategoryAxisType", "08AA1326"),
    ("ChartDataSourceType", "DA34B70E"),
    ("ChartShapeType", "2819EDA1"),
    ("ChartType", "8771BEBA"),
    ("CombinableSeriesTypesGroup", "1282C678"),
    ("CrossesType", "B3445F5F"),
    ("DataSourceType", "CE7AEA5E"),
    ("DisplayBlanksAsType", "DA50E426"),
    ("DisplayUnitType", "2724AADB"),
    ("ErrorBarType", "12FD5F77"),
    ("ErrorBarValueType", "61696B1D"),
    ("LayoutTargetType", "0820AC45"),
    ("LegendDataLabelPosition", "6D196079"),
    ("LegendPositionType", "436FF0C2"),
    ("MarkerStyleType", "86F616A8"),
    ("ParentLabelLayoutType", "ABEEC3B5"),
    ("PictureType", "2F03C8EC"),
    ("PieSplitType", "FD23FEB8"),
    ("QuartileMethodType", "2F684D31"),
    ("StyleType", "94B97287"),
    ("TickLabelPositionType", "61467E62"),
    ("TickMarkType", "9351F88B"),
    ("TimeUnitType", "701913D7"),
    ("TrendlineType", "A407D59E"),
]

# The Python bases other than object.
BASES = {"Chart": "GraphicalObject", "ChartPortionFormat": "BasePortionFormat", "DataLabelFormat": "PVIObject",
         "Format": "PVIObject", "DoubleChartValue": "BaseChartValue", "StringChartValue": "BaseChartValue",
         "StringOrDoubleChartValue": "BaseChartValue"}

# Types whose descriptions in this tree are still early stand-ins of other topics, without their
# interface sets; a name leaves this set when its full description comes in.
STAND_INS_WITHOUT_SETS = set()

PRELUDE = module_checks.prelude("zelkor.zeduva.charts") + """
import gc, weakref
from probe import attempt
REGISTRATIONS, ENUMERATIONS = %r, %r
def handed(name, declared):
    return element("ChartsProbe", name, declared)
""" % (REGISTRATIONS, ENUMERATIONS)


def test_the_module_holds_its_enumerations_and_types_with_their_markers(build):
    out = build.run(prelude=PRELUDE, code="""
        import enum
        z = load()
        c = z.charts
        lib = library()
        print(c.__name__, c.__doc__, z.charts is c)
        print_markers(c, REGISTRATIONS, type_of_symbol)
        for name, type_id in ENUMERATIONS:
            E = vars(c).get(name)
            if E is None:
                continue
            symbol = f"wrpPy_eypi_{type_id}_{name}"
            print(name, issubclass(E, enum.IntFlag), hasattr(lib, f"_Z{len(symbol)}{symbol}v"),
                  "_zelkor_clr_host" in vars(E), vars(E)["_zelkor_clr_castable_obj"],
                  hasattr(E, "_additional_interfaces"))
        names = {n for n in vars(c) if not (n.startswith("__") and n.endswith("__"))}
        print(sorted(names - {r[0] for r in REGISTRATIONS} - {e[0] for e in ENUMERATIONS}))
    """).stdout.splitlines()
    shown = {line.split()[0] for line in out[1:-1]}
    registrations = [(name, kind, type_id, "" if name in STAND_INS_WITHOUT_SETS else sets)
                     for name, kind, type_id, sets in REGISTRATIONS]
    expected = ["zelkor.zeduva.charts None True"] + module_checks.markers("zelkor.zeduva.charts", registrations, BASES,
                                                                          shown)
    for name, _ in ENUMERATIONS:
        if name in shown:
            expected.append(f"{name} True True False Ellipsis False")
    assert out == expected + ["[]"]


def test_the_module_holds_all_its_names(build):
    out = module_checks.names(build, PRELUDE, "zelkor.zeduva.charts")
    assert out == [str(sorted([r[0] for r in REGISTRATIONS] + [e[0] for e in ENUMERATIONS]))]


def test_the_registry_gives_an_object_of_a_class_its_wrapper(build):
    # An object of each class, handed back as the first interface of its sets, comes back as the
    # class that the registry holds under the object's managed type name.
    out = build.run(prelude=PRELUDE, code="""
        c = load().charts
        for name, kind, _, sets in REGISTRATIONS:
            first = sets.split()[0] if sets else None
            if kind != "class" or name not in vars(c) or first not in vars(c):
                continue
            made = attempt(lambda: handed(name, getattr(c, first)))
            print(name, made if isinstance(made, str) else type(made).__name__)
    """).stdout.splitlines()
    assert out and all(line.split(" ", 1)[1] == line.split(" ", 1)[0] for line in out), out


@pytest.mark.fresh_process
def test_the_other_modules_types_are_readied_first_then_the_own_in_registration_order(build):
    # A failure to ready one type stops the import there; the types readied before it stay ready
    # and show, in the order they were readied, among the subclasses of object.
    out = build.run(prelude=PRELUDE, code="""
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.IBasePortionFormat"
        print(import_failure()[0], readied())
        print(import_failure()[1])
        os.environ["ZELKOR_INIT_FAULT"] = "ready:zelkor.zeduva.charts.IAxisFormat"
        print(import_failure()[0])
        print(import_failure()[1])
        print(readied())
    """).stdout.splitlines()
    assert out[:4] == [f"{ROOT} []", str(type_error(-1015, "zelkor.zeduva.IBasePortionFormat")),
                       str(ROOT), str(type_error(-1015, "zelkor.zeduva.charts.IAxisFormat"))]
    before = [r[0] for r in REGISTRATIONS[:[r[0] for r in REGISTRATIONS].index("IAxisFormat")] if r[0] not in BASES]
    shown = eval(out[4])
    assert shown == [name for name in before if name in shown] and "IAxis" in shown and "IAxisFormat" not in shown


ENUM_MESSAGE = "Type initialization internal error ({code}) <zelkor.zeduva.charts.{name}>"
TYPE_MESSAGE = "Type initialization internal error ({code}) <zelkor.zeduva.charts.Axis>"
ADD_MESSAGE = "Type initialization internal error (-1014) <zelkor.zeduva.charts,zelkor.zeduva.charts.{name}>"

# (the step that fails, for which type or module, the ImportError's message)
FAILURES = [
    ("create", "zelkor.zeduva.charts", "Module initialization internal error (-1003) <zelkor.zeduva.charts>"),
    ("ready", "zelkor.zeduva.charts.Axis", TYPE_MESSAGE.format(code=-1015)),
    ("ready", "zelkor.zeduva._wrpgen._interop._IColWrapper",
     "Type initialization internal error (-1015) <zelkor.zeduva._wrpgen._interop._IColWrapper>"),
    ("build", "zelkor.zeduva.charts.TrendlineType", ENUM_MESSAGE.format(code=-1013, name="TrendlineType")),
    ("add", "zelkor.zeduva.charts.AxisPositionType", ADD_MESSAGE.format(name="AxisPositionType")),
    ("additional", "zelkor.zeduva.charts.Axis", TYPE_MESSAGE.format(code=-1017)),
    ("implicit", "zelkor.zeduva.charts.Axis", TYPE_MESSAGE.format(code=-1018)),
    ("host", "zelkor.zeduva.charts.Axis", TYPE_MESSAGE.format(code=-1016)),
    ("castable", "zelkor.zeduva.charts.Axis", TYPE_MESSAGE.format(code=-1021)),
    ("add", "zelkor.zeduva.charts.Axis", ADD_MESSAGE.format(name="Axis")),
]


@pytest.mark.fresh_process
def test_each_failing_step_raises_its_chained_import_error_and_a_later_import_succeeds(build):
    out, expected = module_checks.failing_steps(build, PRELUDE, FAILURES, """
        # The last failure, adding Axis to the module, came after Axis entered the registry.
        IAxis = next(t for t in object.__subclasses__() if t.__name__ == "IAxis")
        print(type(handed("Axis", IAxis)).__name__)
        c = load().charts
        print(type(c.Axis).__name__, c.Axis.__name__, sorted(i.__name__ for i in c.Axis._implicit_interfaces) == sorted(
            i.__name__ for i in c.Axis._additional_interfaces), c.Axis._zelkor_clr_host, type(handed("Axis", c.IAxis)).__name__)
    """, linked=True)
    assert out[:-1] == expected + ["Axis"]
    assert out[-1] == "type Axis True None Axis"


@pytest.mark.fresh_process
def test_exhausted_memory_while_registering_ends_the_import_and_a_later_one_succeeds(build):
    out = build.run(prelude=PRELUDE, code="""
        os.environ["ZELKOR_INIT_FAULT"] = "key:zelkor.zeduva.charts.Axis"
        print(import_failure())
        del os.environ["ZELKOR_INIT_FAULT"]
        print(type(handed("Axis", load().charts.IAxis)).__name__)
    """).stdout.splitlines()
    assert out == [str([ROOT, ("MemoryError", "")]), "Axis"]


@pytest.mark.fresh_process
def test_a_failing_builder_fails_the_import_before_any_type_is_registered(build):
    # The builder's own error: the enum module's IntFlag refuses to make ChartType.
    out = build.run(prelude=PRELUDE, code="""
        import enum
        real = refuse_enumeration("ChartType")
        print(import_failure(linked=True))
        IAxis = next(t for t in object.__subclasses__() if t.__name__ == "IAxis")
        print(type(handed("Axis", IAxis)).__name__)
        enum.IntFlag = real
        print(type(handed("Axis", load().charts.IAxis)).__name__)
    """).stdout.splitlines()
    assert out == [
        str(([ROOT, type_error(-1013, "zelkor.zeduva.charts.ChartType"), ("ValueError", "no ChartType")], True)),
        "IAxis", "Axis"]


@pytest.mark.fresh_process
def test_a_later_import_builds_the_enumerations_anew_and_the_converters_follow(build):
    out = build.run(prelude=PRELUDE, code="""
        os.environ["ZELKOR_INIT_FAULT"] = "add:zelkor.zeduva.charts.Axis"
        import_failure()
        del os.environ["ZELKOR_INIT_FAULT"]
        result = lambda: probe.enum_to_py(module_file(), "A407D59E", "TrendlineType", "i", 5)
        before = type(result())
        c = load().charts
        after = type(result())
        print(before is not c.TrendlineType, after is c.TrendlineType, repr(result()), before.__name__)
    """).stdout.splitlines()
    assert out == ["True True <TrendlineType.POWER: 5> TrendlineType"]


def test_enumeration_classes_outlive_their_module_attributes_for_the_converters(build):
    # Each module's enumerations are held by the converters' type pointers: deleting the module
    # attribute and collecting leaves the class alive, and both converters keep working.
    out = build.run(prelude=PRELUDE, code="""
        z = load()
        for module, name, type_id, value in [(z.charts, "TrendlineType", "A407D59E", 4), (z.charts, "ChartType", "8771BEBA", 26),
                                            (z, "LineDashStyle", "5D1443FA", None)]:
            ref = weakref.ref(getattr(module, name))
            delattr(module, name)
            gc.collect()
            if value is None:
                print(ref() is not None, repr(probe.enum_to_py(z, type_id, name, "a", 3)),
                      probe.enum_to_clr(z, type_id, name, "a", ref().DASH))
                continue
            member = probe.enum_to_py(z, type_id, name, "i", value)
            print(ref() is not None, type(member) is ref(), repr(member), probe.enum_to_clr(z, type_id, name, "i", member))
    """).stdout.splitlines()
    assert out == ["True True <TrendlineType.POLYNOMIAL: 4> 1 4", "True True <ChartType.PIE: 26> 1 26",
                   "True <LineDashStyle.LARGE_DASH: 3> 1 2"]
