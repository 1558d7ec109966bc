using System;
using System.Collections.Concurrent;
using System.Reflection;
using System.Runtime.CompilerServices;

namespace Zelkor.Zeduva
{
    /// <summary>On a field whose declared type says it is a link (see <see cref="Links.Of"/>): the
    /// field holds its value, which is the object's own (a slide's notes page, a time line's main
    /// sequence, a chart's group of user shapes).</summary>
    [AttributeUsage(AttributeTargets.Field)]
    internal sealed class HoldsAttribute : Attribute { }

    /// <summary>On a field whose declared type does not say it is a link: the field names an
    /// object held elsewhere, mostly the one that holds this object (a run's collection, a
    /// series' chart data, a format's table), which a save writes and a copy keeps as a link.</summary>
    [AttributeUsage(AttributeTargets.Field)]
    internal sealed class LinkAttribute : Attribute { }

    /// <summary>
    /// The one rule that tells a link from content. A field of a model object either holds what it
    /// contains, or is a link to an object held elsewhere: a field declared as a place of a deck (a
    /// page, a shape, a section, a comment or its author, a table's or chart's cell, a row, a
    /// column, a series, a category, a point, a trend line, an effect, a sequence, a diagram's
    /// node, an audio clip, a video, an image, a presentation) or as `object` is a link, unless it
    /// is declared [Holds]; any other is content, unless it is declared [Link]. A part (a colour,
    /// an offset) that a field declared as `object` holds is that holder's content. The admission of
    /// what a change is given, the link reads, the save and the copy all read this rule.
    /// </summary>
    internal static class Links
    {
        /// <summary>The places of a deck: what refers to one names it rather than holds it (a range
        /// of a chart's cells too, which lies where its cells lie).</summary>
        private static readonly Type[] Places =
        {
            typeof(IPresentation), typeof(IBaseSlide), typeof(IShape), typeof(ISection), typeof(IComment), typeof(ICommentAuthor),
            typeof(ICell), typeof(IRow), typeof(IColumn), typeof(Charts.IChartDataCell), typeof(Charts.IChartSeries),
            typeof(Charts.IChartCategory), typeof(Charts.IChartDataPoint), typeof(Charts.ITrendline), typeof(Animation.IEffect),
            typeof(Animation.ISequence), typeof(SmartArt.ISmartArtNode), typeof(IAudio), typeof(IVideo), typeof(IPPImage),
            typeof(Charts.IChartCellCollection),
        };

        /// <summary>Whether objects of the type are places of a deck (see <see cref="Places"/>),
        /// told once per type.</summary>
        internal static bool IsPlace(Type type) => Told.TryGetValue(type, out bool place) ? place : Told.GetOrAdd(type, Tell);

        private static readonly ConcurrentDictionary<Type, bool> Told = new ConcurrentDictionary<Type, bool>();

        private static bool Tell(Type type)
        {
            foreach (Type place in Places)
                if (place.IsAssignableFrom(type)) return true;
            return false;
        }

        /// <summary>Whether a value of the declared type is a link, unless the field says otherwise.</summary>
        internal static bool Declares(Type type) => type == typeof(object) || IsPlace(type);

        /// <summary>Whether the field is a link.</summary>
        internal static bool Of(FieldInfo field) =>
            !field.IsDefined(typeof(HoldsAttribute), false) && (field.IsDefined(typeof(LinkAttribute), false) || Declares(field.FieldType));

        /// <summary>What a link of the holder reads: the target while it lies where the holder lies,
        /// else null (see <see cref="Decks.Linked"/>); what a field of any other declared type holds,
        /// as it is. The one accessor of a link's value.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static T Read<T>(object holder, T value) where T : class =>
            value == null || !Rule<T>.Declared || value is string or ValueType ? value : Decks.Linked(holder, value);

        private static class Rule<T>
        {
            internal static readonly bool Declared = Declares(typeof(T));
        }
    }
}
