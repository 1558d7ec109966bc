using System;
using System.Runtime.CompilerServices;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Which presentation an object lies in, and what a change of one presentation takes of
    /// another. A change called from Python on an object of a presentation (a setter, an item
    /// store, a method) that is given a model object of another presentation brings it, as a clone
    /// would (an image, a video or an audio clip as the target's own of the same data, the master
    /// theme as a copy of its own, any other content as a copy that lies with the target), or,
    /// where the object is a place of that deck which the change would only name (a slide, a
    /// shape, a comment, an effect, ...), refuses it with an ArgumentException: a presentation
    /// holds no object of another, so its saved form never holds any of another deck, and an edit
    /// of one deck changes nothing another saves. The clones and CopyTo take what they copy as it
    /// is and check nothing here; an object that tells no presentation it lies in is taken as it is,
    /// and a part of nothing yet becomes a part of what it was given to.
    /// </summary>
    internal static class Decks
    {
        /// <summary>More holders than any chain of the model's own climbs.</summary>
        private const int MaxClimb = 10000;

        /// <summary>The presentation the object lies in, or null: a presentation itself, else the
        /// first holder up from it that tells where it lies (a page, a shape, a comment, a chart's
        /// part), climbing through the links that name a holder (a part's owner, a run's paragraph,
        /// a paragraph's frame, a frame's holder, a collection's holder, an item's collection).</summary>
        internal static IPresentation Of(object value)
        {
            for (int climbed = 0; value != null && climbed < MaxClimb; climbed++)
            {
                switch (value)
                {
                    case IPresentation deck:
                        return deck;
                    case Comment { Slide.Presentation: { } deck }:
                        return deck;
                    case IPresentationComponent component when value is not PVIObject && component.Presentation is { } deck:
                        return deck;
                }
                value = Holder(value);
            }
            return null;
        }

        /// <summary>Whether the object is the holder or one of the holders up from it.</summary>
        private static bool Under(object value, object holder)
        {
            for (int climbed = 0; value != null && climbed < MaxClimb; climbed++, value = Holder(value))
                if (ReferenceEquals(value, holder)) return true;
            return false;
        }

        /// <summary>What holds the object: what it is a part of (see <see cref="Owners.Up"/>), else
        /// the group or slide of a collection of shapes, the holder of a collection that names one,
        /// the collection of an item.</summary>
        private static object Holder(object value) => Owners.Up(value) ?? value switch
        {
            ShapeCollection shapes => (object)shapes.ParentGroup ?? shapes.Slide,
            IHolderOf collection => collection.Holder,
            IHeldItem held => held.Collection,
            _ => null,
        };

        /// <summary>The value that a change called on the target takes for the argument: the value
        /// itself where it lies in no presentation or in the target's. One of another presentation
        /// is brought there where it is content: for an image, a video or an audio clip the
        /// target's own of the same data, for its master theme a copy that is the target's (see
        /// <see cref="Bringing.Counterpart"/>), for any other object (a format, a colour, a scheme,
        /// a paragraph, a timing, a behaviour, ...) a copy that lies with the target, as a clone
        /// copies it; where it is a place of its deck that the change would refer to (see
        /// <see cref="Place"/>), it is refused.</summary>
        internal static T Admitted<T>(object target, T value, string name) where T : class
        {
            if (value == null || target == null) return value;
            if (value is PPImage or Video or Audio) return Clip(target, value);
            var from = Of(value);
            if (from == null)
            {
                // A part made on its own (by Python, or by a factory) lies from now on where
                // what it is given to lies, so that another deck given it later takes a copy. An
                // image transform keeps the places that hold it itself.
                if (value is IPart { Owner: null } free and not Effects.ImageTransformOperation && !Under(target, free))
                    free.Owner = target;
                return value;
            }
            var into = Of(target);
            if (into == null || ReferenceEquals(from, into)) return value;
            if (value is IBaseSlide) throw new ArgumentException("The slide is in another presentation.", name);
            if (Place(value)) throw new ArgumentException("The object is in another presentation.", name);
            // What is brought is made for the target.
            using var change = Changes.Scope();
            var bringing = Bringing.Into(from, into);
            if (value is Theme.MasterTheme) return (T)bringing.Counterpart(value);
            if (value is not IPart part) return Copying.Copy(value, bringing);
            var copy = Copying.Copy(value, bringing, (part.Owner, target));
            ((IPart)copy).Owner = target;
            return copy;
        }

        /// <summary>An image, video or audio clip lies in the presentation whose collection holds
        /// it: one that the target's does not hold stands for the target's own of the same data,
        /// added to its collection where it has none yet.</summary>
        private static T Clip<T>(object target, T clip) where T : class
        {
            var into = Of(target);
            if (into == null) return clip;
            bool held = clip switch
            {
                PPImage image => ((ImageCollection)into.Images).Contains(image),
                Video video => ((VideoCollection)into.Videos).Contains(video),
                _ => ((AudioCollection)into.Audios).Contains((IAudio)(object)clip),
            };
            if (held) return clip;
            using var change = Changes.Scope();
            return (T)Bringing.Into(null, into).Counterpart(clip);
        }

        /// <summary>Whether the object is a place of its deck, which what refers to it names
        /// rather than holds: a page, a shape, a section, a comment or its author, a chart's
        /// cell, series, category, point or trend line, a table's cell, row or column, an
        /// effect, a sequence or a diagram's node.</summary>
        private static bool Place(object value) =>
            value is IShape or ISection or IComment or ICommentAuthor or ICell or IRow or IColumn or
                Charts.IChartDataCell or Charts.IChartSeries or Charts.IChartCategory or Charts.IChartDataPoint or
                Charts.ITrendline or Animation.IEffect or Animation.ISequence or SmartArt.ISmartArtNode;

        /// <summary>Each item of an array given to a change, admitted (see <see cref="Admitted{T}"/>).</summary>
        internal static T[] AdmittedItems<T>(object target, T[] items, string name) where T : class
        {
            if (items == null || target == null) return items;
            for (int i = 0; i < items.Length; i++) items[i] = Admitted(target, items[i], name);
            return items;
        }

        private static object AdmittedObject(object target, object value, string name) => Admitted(target, value, name);

        /// <summary>Has the lists' and collections' changes admit their items as the entries do.</summary>
        [ModuleInitializer]
        internal static void Admitting() => Changes.Admitting = AdmittedObject;
    }
}
