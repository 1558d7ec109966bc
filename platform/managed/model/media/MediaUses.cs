using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Which images, videos and audio clips of a presentation something in it uses, and the clips
    /// that leave their collection once the last thing using them goes. A clip is used by whatever a
    /// save of the deck writes that holds it, but the deck's collections of clips themselves: a
    /// frame, a fill's picture (a shape's, a bullet's, a background's), a zoom's image, a
    /// hyperlink's, a transition's or an effect's sound. What is removed or replaced is looked into
    /// for the clips it used (a walk of what went, nothing more); only where it used one is the deck
    /// walked for the uses left, and a clip that none is left of leaves its collection. A clip that
    /// nothing went from (one added to a collection and never used) stays as it was added, so no
    /// mark of having been used is kept: a clip is let go only when a user of it goes.
    /// </summary>
    internal static class MediaUses
    {
        /// <summary>How deep the calls are that gather the clips let go and look at them once, as
        /// they end (see <see cref="Gather"/>), and those gathered so far.</summary>
        [ThreadStatic] private static int gathering;
        [ThreadStatic] private static List<object> gathered;

        /// <summary>Begins a gathering: the clips let go until the outermost ends (see
        /// <see cref="EndGathering"/>, called in a finally) are looked at once, as it ends, so that a
        /// removal of many things walks the deck once, not once for each.</summary>
        internal static void Gather() => gathering++;

        internal static void EndGathering()
        {
            if (--gathering > 0 || gathered == null) return;
            var clips = gathered;
            gathered = null;
            LetGo(clips);
        }

        internal static bool IsClip(object value) => value is PPImage or Audio or Video;

        /// <summary>The collection that holds the clip, or null.</summary>
        private static IList CollectionOf(object clip) => clip switch
        {
            PPImage image => image.Owner,
            Audio audio => audio.Owner,
            Video video => video.Owner,
            _ => null,
        };

        private static IPresentation PresentationOf(IList collection) => collection switch
        {
            ImageCollection images => images.Presentation,
            AudioCollection audios => audios.Presentation,
            VideoCollection videos => videos.Presentation,
            _ => null,
        };

        /// <summary>What follows from the objects leaving the deck (shapes taken off their page, a
        /// slide, layout or master removed, effects out of their sequence, paragraphs out of their
        /// text): each clip they used leaves its collection unless something left in the deck uses
        /// it. A deck that holds no clip (or none given) is not looked into.</summary>
        internal static void Left(IPresentation deck, IEnumerable gone)
        {
            if (gone == null || !HoldsClips(deck)) return;
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var seen = new HashSet<object>(ReferenceEqualityComparer.Instance);
            foreach (object root in gone) Walk(root, null, clips, seen);
            if (clips.Count > 0) LetGo(clips);
        }

        internal static void Left(IPresentation deck, object gone)
        {
            if (gone == null || !HoldsClips(deck)) return;
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            Walk(gone, null, clips, new HashSet<object>(ReferenceEqualityComparer.Instance));
            if (clips.Count > 0) LetGo(clips);
        }

        /// <summary>After a hyperlink of a shape or text was replaced or removed: the sound the old
        /// link played is let go where nothing else in the deck plays it.</summary>
        internal static void Unlinked(IPresentation deck, IHyperlink was, IHyperlink now)
        {
            if (was is Hyperlink { LinkedSound: not null } && !ReferenceEquals(was, now)) Left(deck, was);
        }

        private static bool HoldsClips(IPresentation deck) =>
            deck is Presentation own && (own.Images.Count > 0 || own.Videos.Count > 0 || own.Audios.Count > 0);

        /// <summary>The clips that the object's own fields name (a picture's image, a frame's clip, a
        /// sound), or null for an object of a type with no such field: what a change of one of them
        /// may let go, taken before the change.</summary>
        internal static object[] ClipsHeldBy(object target)
        {
            if (target == null || !(ClipFields(target.GetType()) is { Length: > 0 } fields)) return null;
            var named = new object[fields.Length];
            for (int i = 0; i < fields.Length; i++) named[i] = fields[i].GetValue(target);
            return named;
        }

        /// <summary>After a change of the object: the clips it named before (see <see cref="ClipsHeldBy"/>)
        /// that it names no more are let go.</summary>
        internal static void Changed(object target, object[] before)
        {
            if (before == null) return;
            var fields = ClipFields(target.GetType());
            List<object> gone = null;
            for (int i = 0; i < fields.Length; i++)
            {
                object was = before[i];
                if (was != null && IsClip(was) && !ReferenceEquals(was, fields[i].GetValue(target))) (gone ??= new()).Add(was);
            }
            if (gone != null) LetGo(gone);
        }

        /// <summary>The object a change is about to be given a clip or none, and the clips it named
        /// then (see <see cref="Before"/>).</summary>
        [ThreadStatic] private static object changing;
        [ThreadStatic] private static object[] changingHeld;

        /// <summary>Before a change gives the object a clip or none: what it names then, for
        /// <see cref="After"/>.</summary>
        internal static void Before(object target)
        {
            var named = ClipsHeldBy(target);
            (changing, changingHeld) = named == null ? (null, null) : (target, named);
        }

        /// <summary>Once the change stored what it was given: the clips the object no longer names
        /// are let go (see <see cref="Changed"/>).</summary>
        internal static void After(object target)
        {
            if (changing == null || !ReferenceEquals(changing, target)) return;
            var named = changingHeld;
            (changing, changingHeld) = (null, null);
            Changed(target, named);
        }

        private static readonly System.Collections.Concurrent.ConcurrentDictionary<Type, FieldInfo[]> clipFields = new();

        /// <summary>The saved fields of the type declared as an image, a video or an audio clip.</summary>
        private static FieldInfo[] ClipFields(Type type) => clipFields.GetOrAdd(type, of =>
        {
            var found = new List<FieldInfo>();
            if (!of.IsValueType && FormOf(of) is { Kind: Kind.Fields } form)
                foreach (var field in form.Fields)
                    if (typeof(IPPImage).IsAssignableFrom(field.FieldType) || typeof(IAudio).IsAssignableFrom(field.FieldType) ||
                        typeof(IVideo).IsAssignableFrom(field.FieldType))
                        found.Add(field);
            return found.ToArray();
        });

        /// <summary>Each clip that nothing in its presentation uses any more leaves its collection;
        /// in a gathering, once the outermost ends.</summary>
        private static void LetGo(IEnumerable<object> clips)
        {
            if (gathering > 0)
            {
                (gathered ??= new List<object>()).AddRange(clips);
                return;
            }
            // The clips of each deck, looked for in one walk of it that ends once each is met.
            Dictionary<IPresentation, HashSet<object>> asked = null;
            foreach (object clip in clips)
                if (CollectionOf(clip) is { } collection && PresentationOf(collection) is Presentation deck)
                {
                    asked ??= new Dictionary<IPresentation, HashSet<object>>(ReferenceEqualityComparer.Instance);
                    if (!asked.TryGetValue(deck, out var of)) asked.Add(deck, of = new HashSet<object>(ReferenceEqualityComparer.Instance));
                    of.Add(clip);
                }
            if (asked == null) return;
            foreach (var (deck, of) in asked)
            {
                var uses = UsedIn((Presentation)deck, of);
                foreach (object clip in of)
                {
                    if (uses.Contains(clip)) continue;
                    var collection = CollectionOf(clip);
                    collection.Remove(clip);
                    left.AddOrUpdate(clip, collection);
                }
            }
        }

        /// <summary>The collection each clip left when its last user went, for as long as the clip
        /// lives: a copy of a user that went (a removed shape cloned back) brings the clip again.</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<object, IList> left = new();

        /// <summary>What a copy within a presentation holds for a clip that left it with its last
        /// user: the deck's item of the same data, the clip itself put back where none is; any other
        /// clip as it is.</summary>
        internal static object Back(object clip)
        {
            if (clip is not IHeldItem { TakenOut: true } || !left.TryGetValue(clip, out var collection)) return clip;
            return collection switch
            {
                ImageCollection images => images.AddImage((IPPImage)clip),
                AudioCollection audios => audios.AddAudio((IAudio)clip),
                VideoCollection videos => videos.AddVideo((IVideo)clip),
                _ => clip,
            };
        }

        /// <summary>Takes every clip that nothing in the deck uses out of its collection (the copy
        /// that a save of some slides writes holds only the clips those slides and the pages they
        /// follow use).</summary>
        internal static void KeepUsed(Presentation deck)
        {
            var uses = UsedIn(deck);
            foreach (IList collection in new IList[] { (IList)deck.Images, (IList)deck.Videos, (IList)deck.Audios })
                for (int i = collection.Count - 1; i >= 0; --i)
                    if (!uses.Contains(collection[i])) collection.RemoveAt(i);
        }

        /// <summary>The clips that what the deck holds uses.</summary>
        private static HashSet<object> UsedIn(Presentation deck, HashSet<object> asked = null)
        {
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            Walk(deck, deck, clips, new HashSet<object>(ReferenceEqualityComparer.Instance), asked);
            return clips;
        }

        /// <summary>
        /// A walk over the fields a save writes, from the root through what it holds, that puts the
        /// clips it meets in `clips`: a link is not followed (what it leads to lies elsewhere and is
        /// met where it lies), but one to a clip is a use of it, as a clip met anywhere is. The deck's
        /// own collections of clips are passed by.
        /// </summary>
        private static void Walk(object root, Presentation deck, HashSet<object> clips, HashSet<object> seen, HashSet<object> asked = null)
        {
            // With `asked`, the walk ends once each clip asked of is met.
            int unmet = asked?.Count ?? -1;
            object images = deck?.Images, videos = deck?.Videos, audios = deck?.Audios;
            var next = new Stack<object>();
            var buffer = new object[16];
            Meet(root);
            while (next.Count > 0 && unmet != 0)
            {
                object value = next.Pop();
                if (ReferenceEquals(value, images) || ReferenceEquals(value, videos) || ReferenceEquals(value, audios)) continue;
                // What a look into a deck's objects reads of their types (see Intake).
                Form form = Intake.Looked(value.GetType());
                if (!form.Kept || form.Flat) continue;
                switch (form.Kind)
                {
                    case Kind.Array or Kind.List or Kind.Set or Kind.Map when !form.LookedItems:
                        // Numbers, texts, bytes: no clip.
                        break;
                    case Kind.Array:
                    case Kind.List:
                    case Kind.Set:
                        foreach (object item in (IEnumerable)value) Meet(item);
                        break;
                    case Kind.Map:
                        foreach (DictionaryEntry entry in (IDictionary)value)
                        {
                            Meet(entry.Key);
                            Meet(entry.Value);
                        }
                        break;
                    case Kind.Struct:
                    case Kind.Fields:
                        FieldInfo[] fields = form.LookedFields;
                        if (fields.Length == 0) break;
                        if (buffer.Length < fields.Length) buffer = new object[2 * fields.Length];
                        form.LookedRead(value, buffer);
                        for (int i = 0; i < fields.Length; i++)
                        {
                            object held = buffer[i];
                            if (held == null) continue;
                            buffer[i] = null;
                            if (!form.LookedLinks[i]) Meet(held);
                            else if (IsClip(held)) Used(held);
                        }
                        break;
                }
            }

            void Used(object clip)
            {
                if (clips.Add(clip) && asked != null && asked.Contains(clip)) unmet--;
            }

            void Meet(object value)
            {
                if (value == null || value is string) return;
                if (IsClip(value)) Used(value);
                else if (value is ValueType && Intake.Looked(value.GetType()).Flat) return;
                else if (seen.Add(value)) next.Push(value);
            }
        }
    }
}
