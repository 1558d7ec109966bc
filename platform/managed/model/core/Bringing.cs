using System;
using System.Linq;
using System.Runtime.CompilerServices;
using Zelkor.Zeduva.Export;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What a copy into another presentation refers to where it does not copy: the copy of a part
    /// (a shape, a page) is the target's, so nothing it holds may name the source presentation or
    /// what lies there. For each object that the copy shares (see <see cref="SharedAttribute"/>)
    /// and does not take along, <see cref="Counterpart"/> gives what stands for it in the target:
    /// the target itself for a presentation; the target's image, video or audio clip of the same
    /// data, added to its collection when it has none (so that later copies reuse it); the face
    /// itself for a font, embedded in the target where the source embeds it; a copy of its own for
    /// a presentation's master theme (that a master's theme manager names; a master brought takes
    /// one of the theme it read, see <see cref="Own"/>); what the target was
    /// given for it before: the copy of a master brought into it (see <see cref="Master"/>: once per
    /// source master, with its layouts and everything on them) or of a slide cloned into it; else
    /// nothing (null) for what lies in another presentation, such as another slide's shape or a
    /// section, and the object itself for what lies in none. What the target was given is
    /// remembered beside the target, out of its saved form, for as long as the source object, the
    /// target and the copy live: the record holds the copy weakly, since the copy names its
    /// presentation, and a record that held it would keep a dropped target alive for as long as
    /// the source lives. A clone of what lies in no deck back into the one it last lay in brings
    /// what it holds of other decks so too (see <see cref="For"/>).
    /// </summary>
    internal sealed partial class Bringing
    {
        private static readonly ConditionalWeakTable<IPresentation, ConditionalWeakTable<object, WeakReference<object>>> Brought =
            new ConditionalWeakTable<IPresentation, ConditionalWeakTable<object, WeakReference<object>>>();

        private readonly IPresentation source, target;
        private readonly ConditionalWeakTable<object, WeakReference<object>> brought;

        private Bringing(IPresentation source, IPresentation target, bool recordsAll)
        {
            this.source = source;
            this.target = target;
            RecordsAll = recordsAll;
            brought = Brought.GetValue(target, _ => new ConditionalWeakTable<object, WeakReference<object>>());
        }

        /// <summary>The presentation the copy goes into.</summary>
        internal IPresentation Target => target;

        /// <summary>Whether the target remembers the copy of every object the copy made (a master's,
        /// so that what refers to its layouts and their shapes finds their copies).</summary>
        internal bool RecordsAll { get; }

        /// <summary>What a copy from the source presentation into the target brings along; null for
        /// a copy that stays in its presentation or goes into none.</summary>
        internal static Bringing Into(IPresentation source, IPresentation target, bool recordsAll = false) =>
            target == null || ReferenceEquals(source, target) ? null : new Bringing(source, target, recordsAll);

        /// <summary>What a clone of the original into the target brings along, where the source is
        /// the presentation the original was made in or last lay in: as <see cref="Into"/>, and also
        /// where the clone goes back into the source while the original lies outside it (a shape
        /// taken off its page, a page the deck removed and what lies on it), since what lies in no
        /// deck holds what it was given from any (another deck's images, set on a shape taken off
        /// its page): the clone then holds the target's own of what it holds of other decks, and
        /// what is the target's as it is. Null for a clone of what lies in the target, which holds
        /// nothing of another deck.</summary>
        internal static Bringing For(object original, IPresentation source, IPresentation target, bool recordsAll = false)
        {
            if (target == null) return null;
            if (!ReferenceEquals(source, target)) return new Bringing(source, target, recordsAll);
            return Decks.Where(original).In(target) ? null : new Bringing(source, target, false);
        }

        /// <summary>Whether the copy goes into another presentation than the source (not back into
        /// the one its original last lay in, see <see cref="For"/>).</summary>
        internal bool Across => !ReferenceEquals(source, target);

        /// <summary>Remembers that the copy stands for the original in the target (a copy from
        /// another presentation: what went back into its own stands for nothing there).</summary>
        internal void Record(object original, object copy)
        {
            if (Across) brought.AddOrUpdate(original, new WeakReference<object>(copy));
        }

        /// <summary>The copy that stands for the original in the target, while it lives.</summary>
        private bool Known(object original, out object copy)
        {
            copy = null;
            return brought.TryGetValue(original, out WeakReference<object> record) && record.TryGetTarget(out copy);
        }

        internal object Counterpart(object value)
        {
            if (Known(value, out object known)) return known;
            switch (value)
            {
                case IPresentation:
                    return target;
                // A clip the target holds is itself, one that left the target with its last user
                // comes back as itself (see MediaUses.Back); any other stands for the target's own.
                case PPImage or Video or Audio when Decks.Holds(target, value):
                    return value;
                case PPImage or Video or Audio when MediaUses.Back(value, target) is { } back:
                    return back;
                case PPImage image:
                    return target.Images.AddImage(image);
                case Video video:
                    return ((VideoCollection)target.Videos).Copied(video.Data);
                case Audio audio:
                    return ((AudioCollection)target.Audios).Copied(audio.Data);
                case FontData font:
                    Embed(font);
                    return font;
                case Section section:
                    // A section says nothing of where it lies but the presentation's sections hold it.
                    return ((SectionCollection)target.Sections).Contains(section) ? section : null;
                case MasterTheme theme when !ReferenceEquals(theme.Presentation, target):
                    var own = Own(theme);
                    Record(theme, own);
                    return own;
            }
            // A comment whose slide its deck removed lies with its author still, in that deck.
            var deck = value is Comment comment ? comment.Slide?.Presentation ?? Decks.Of(comment) : Owners.PresentationOf(value);
            return deck == null || ReferenceEquals(deck, target) ? value : null;
        }

        /// <summary>A copy of a theme of the source that is the target's own: its colour, font and
        /// format schemes copied, so that what read them in the source reads the same in the target.</summary>
        internal MasterTheme Own(MasterTheme theme)
        {
            if (theme == null) return null;
            var own = Copying.Copy(theme, this);
            own.Presentation = target;
            // Made for the target: it lies where what takes it lies.
            own.Owner = null;
            return own;
        }

        /// <summary>The target's copy of the source master, made the first time it is asked for (and
        /// again once the target no longer holds it).</summary>
        internal MasterSlide Master(MasterSlide master)
        {
            if (Known(master, out object known) && ((MasterSlideCollection)target.Masters).Contains((IMasterSlide)known))
                return (MasterSlide)known;
            master.CheckCopyable();
            // The clone records what it made (see MasterSlide.CloneFor).
            return (MasterSlide)target.Masters.AddClone(master);
        }

        /// <summary>The target's layout for a layout of another presentation: the brought master's
        /// copy of it; for a layout the source master was given after it was brought, a copy under
        /// the brought master; for a layout under no master, a copy of its own, once.</summary>
        internal ILayoutSlide Layout(LayoutSlide layout)
        {
            var master = layout.MasterSlide is MasterSlide source ? Master(source) : null;
            if (Known(layout, out object known) && ((LayoutSlideCollection)target.LayoutZeduva).Contains((ILayoutSlide)known))
                return (ILayoutSlide)known;
            var copy = master != null ? master.LayoutZeduva.AddClone(layout) : target.LayoutZeduva.AddClone(layout);
            Record(layout, copy);
            return copy;
        }

        /// <summary>Refuses a link from a part of one presentation to a slide of another (a zoom's
        /// target, a hyperlink's), which the presentation's saved form cannot hold without holding
        /// the other presentation; a part or slide in no presentation may link and be linked.</summary>
        internal static T Linkable<T>(T link, IPresentation from, string parameter) where T : class
        {
            var slide = link as ISlide ?? (link is Hyperlink own ? own.LinkedSlide : (link as IHyperlink)?.TargetSlide);
            var to = slide?.Presentation;
            if (from != null && to != null && !ReferenceEquals(from, to))
                throw new ArgumentException("The slide is in another presentation.", parameter);
            return link;
        }

        private void Embed(FontData font)
        {
            var embedded = source?.FontsManager.GetEmbeddedFonts();
            if (embedded != null && embedded.Any(face => FontData.NameOf(face) == font.FontName) &&
                !target.FontsManager.GetEmbeddedFonts().Any(face => FontData.NameOf(face) == font.FontName))
                target.FontsManager.AddEmbeddedFont(font, EmbedFontCharacters.ALL);
        }
    }
}
