using System;
using Zelkor.Zeduva.Charts;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The base of the format and property objects. Each is a part of what made it (a shape, a
    /// slide, a format, a theme, a chart element, the presentation), and lies where that lies: its
    /// slide, presentation and chart are its owner's. A part made on its own lies nowhere until
    /// something takes it.
    /// </summary>
    public partial class PVIObject : IPart, MadeOnRead.IPrinted
    {
        [NonSerialized] private Persistence.Print print;

        Persistence.Print MadeOnRead.IPrinted.Print { get => print; set => print = value; }

        /// <summary>What the object is a part of; null for one made on its own.</summary>
        internal virtual object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }
    }

    /// <summary>An object that is part of another without telling where it lies itself (a shape's
    /// style, the show settings): its parts lie where its owner lies.</summary>
    internal interface IPart
    {
        object Owner { get; set; }
    }

    internal static class Parts
    {
        /// <summary>The part, made by a generated model as its child: one that knows what holds it
        /// (a hand-written part) takes its maker as its owner.</summary>
        internal static T Owned<T>(T part, object owner) where T : class
        {
            if (part is IPart held) held.Owner = owner;
            return part;
        }

        /// <summary>A deep copy of the part (see <see cref="Copying.Copy{T}(T)"/>) that lies with
        /// another owner: whatever in it pointed to the part's owner points to the new one.</summary>
        internal static T CopyFor<T>(this T part, object owner) where T : class, IPart
        {
            var copy = Copying.Copy(part, (part.Owner, owner));
            copy.Owner = owner;
            return copy;
        }
    }

    /// <summary>Where a part lies, read from what holds it: a slide, presentation or chart answers
    /// itself, a component where it lies, any other part (a run, paragraph or frame of text too)
    /// where what holds it lies (see <see cref="Decks.Up"/>). The climb is the one that tells which
    /// deck an object lies in, with the same bound.</summary>
    internal static class Owners
    {
        internal static IBaseSlide SlideOf(object owner) => Holder<ISlideComponent>(owner)?.Slide;

        internal static IPresentation PresentationOf(object owner) => Holder<IPresentationComponent>(owner)?.Presentation;

        internal static IChart ChartOf(object owner) => Holder<IChartComponent>(owner)?.Chart;

        /// <summary>The first holder up from `owner` that says itself where it lies (a `T` that is
        /// not a format or property object, whose links only repeat its owner's), or null.</summary>
        private static T Holder<T>(object owner) where T : class
        {
            var climb = new Climb(owner);
            for (int climbed = 0; owner != null; climbed++)
            {
                if (climbed == Decks.MaxClimb) throw Decks.HoldOneAnother();
                if (owner is T holder && owner is not PVIObject) return holder;
                owner = Decks.Up(owner);
                if (owner != null) climb.Step(owner);
            }
            return null;
        }
    }
}
