"""Which types of the model can hold a chart's character format where the walk of a chart's text
goes, as the build works it out and writes it for the walk: through fields that are no links and
the items of collections, at any depth, into no shape and no text frame, and through nothing that
holds values alone or that a save does not keep."""
import re

import compiled_models

MODEL = """
using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    internal static partial class ChartText { }
    [AttributeUsage(AttributeTargets.Field)] internal sealed class HoldsAttribute : Attribute { }
    [AttributeUsage(AttributeTargets.Field)] internal sealed class LinkAttribute : Attribute { }
    public interface IShape { }
    public interface ITextFrame { }
}

namespace Zelkor.Zeduva.Charts
{
    public interface IChartPortionFormat { }
    public sealed partial class ChartPortionFormat : IChartPortionFormat { public string Face; }

    // Holding one: by a field; by the items of a collection or a list of the model's, or of the
    // framework's; through an interface or a generic base; by a struct; by a field of `object` that
    // holds its value; over a framework class whose fields the build does not know.
    public sealed partial class Title { private ChartPortionFormat format; }
    public interface ILegend { }
    public sealed partial class Legend : ILegend { private Title title; }
    public sealed partial class Legends : Collection<ILegend> { }
    public abstract partial class Listed<T> : List<T> { }
    public sealed partial class Titles : Listed<Title> { }
    public partial struct Pair { public IChartPortionFormat First; public int Second; }
    public sealed partial class Paired { private Pair pair; }
    public sealed partial class Anything { [Holds] private object held; }
    public sealed partial class Mapped { private Dictionary<string, Title[]> titles; }
    public sealed partial class Failure : Exception { }
    public interface IChartSeries { }
    public sealed partial class Series : IChartSeries { private Title title; }

    // Holding none: through links (declared so, a place of a deck, `object`); a shape, a text frame
    // and what holds them; a class a save does not keep; values, texts and what holds them alone,
    // itself too.
    public sealed partial class Linked { [Link] private Title title; private IChartSeries series; private object any; }
    public sealed partial class Drawn : IShape { private Title title; }
    public sealed partial class Frame : ITextFrame { private Title title; }
    public sealed partial class Framed { private ITextFrame frame; private List<Drawn> drawn; }
    public sealed partial class Told { private Title title; private Action call; }
    public sealed partial class Values { private int count; private string name; private double[] numbers; private List<string> names;
                                         private DateTime when; private int? maybe; private Kind kind; }
    public sealed partial class Looped { private Looped next; private Values values; }
    public enum Kind { One }
}
"""

HOLDING = ["ChartPortionFormat", "IChartPortionFormat", "Title", "ILegend", "Legend", "Legends", "Listed`1", "Titles", "Pair",
           "Paired", "Anything", "Mapped", "Failure", "IChartSeries", "Series"]


def test_the_build_names_the_types_that_can_hold_a_chart_s_character_format(build, tmp_path):
    found, out = compiled_models.errors(build, tmp_path, MODEL)
    assert found == [], out
    names = re.search(r'partial class ChartText\n\{\n.*?Names => "(.*?)"u8', compiled_models.written(tmp_path), re.S).group(1)
    assert names.split("\\n")[:-1] == sorted("Zelkor.Zeduva.Charts." + name for name in HOLDING)
