using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Which images, videos and audio clips of a presentation something in it uses, and the clips
    /// that leave their collection once the last thing using them goes. A clip is used by whatever a
    /// save of the deck writes that names it, but the deck's collections of clips themselves: a
    /// frame, a fill's picture (a shape's, a bullet's, a background's), a zoom's image, a
    /// hyperlink's, a transition's or an effect's sound. How many places of the deck name each clip
    /// is counted where a reference is set (see <see cref="Reach"/>); a clip whose count falls to
    /// none is looked at as the change ends, and leaves its collection if nothing names it again by
    /// then; one named again after it left comes back as itself. A clip that nothing named (one added
    /// to a collection and never used) stays as it was added: a clip is let go only when a user of it
    /// goes.
    /// </summary>
    internal static class MediaUses
    {
        /// <summary>How deep the calls are that gather the clips let go and look at them once, as
        /// they end (see <see cref="Gather"/>), and those gathered so far.</summary>
        [ThreadStatic] private static int gathering;
        [ThreadStatic] private static List<object> gathered;

        /// <summary>Begins a gathering: the clips let go until the outermost ends (see
        /// <see cref="EndGathering"/>, called in a finally) are looked at once, as it ends, so that a
        /// removal of many things walks the deck once, not once for each. A change (a call from
        /// Python, see <see cref="Changes"/>) is a gathering of its own: what any of its steps let
        /// go of is looked at as the outermost change of the thread ends, so that a route that
        /// takes a thing out and puts it back (or elsewhere in the deck) loses none of its clips,
        /// whether it gathers or not.</summary>
        internal static void Gather() => gathering++;

        internal static void EndGathering()
        {
            if (--gathering > 0) return;
            Gathered();
        }

        /// <summary>Looks at the clips gathered, once no gathering and no change is left to end.
        /// (The list is kept for the next gathering; a look on the way gathers in one of its own.)</summary>
        private static void Gathered()
        {
            // (What the change's touched lists no longer hold is gathered first.)
            if (gathering == 0 && !Changes.Within) Reach.Settle();
            var clips = gathered;
            if (clips is not { Count: > 0 } || gathering > 0) return;
            if (Changes.Within)
            {
                Changes.Leave();
                return;
            }
            gathered = null;
            LetGo(CollectionsMarshal.AsSpan(clips));
            clips.Clear();
            gathered ??= clips;
        }

        /// <summary>Has the outermost change of a thread look at what its steps let go of.</summary>
        [System.Runtime.CompilerServices.ModuleInitializer]
        internal static void Closing() => Changes.Closing = Gathered;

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

        internal static bool HoldsClips(IPresentation deck) =>
            deck is Presentation own && (own.Images.Count > 0 || own.Videos.Count > 0 || own.Audios.Count > 0);

        /// <summary>The saved fields of the type declared as an image, a video or an audio clip.</summary>
        private static FieldInfo[] ClipFields(Type type) => Intake.Looked(type).ClipFields;

        /// <summary>A clip that nothing in its counted deck names any more (see <see cref="Reach"/>):
        /// it leaves its collection unless something names it again before the change ends.</summary>
        internal static void Unnamed(object clip) => LetGo(clip);

        /// <summary>A clip that its counted deck names again: one that left its collection with its
        /// last user comes back to it as itself, where no other clip of its data took its place.</summary>
        internal static void NamedAgain(object clip)
        {
            if (clip is not IHeldItem { TakenOut: true } || LeftFrom(clip) is not { } collection) return;
            object back = PutBack(clip, collection);
            if (!ReferenceEquals(back, clip)) (renamed ??= new List<(object, object)>()).Add((clip, back));
        }

        /// <summary>The clips named again whose collection holds their data in another clip now,
        /// with that clip, for the store that named them (see <see cref="Taken"/>).</summary>
        [ThreadStatic] private static List<(object Clip, object Back)> renamed;

        /// <summary>The marks a clip keeps of where a let-go has it (out of the saved form): among
        /// the clips gathered, each once however many times its last user went before they are
        /// looked at; among those leaving, which a pass of their collection takes out. So a removal
        /// of many users needs no set of their clips.</summary>
        [Flags]
        internal enum Mark : byte
        {
            Gathered = 1,
            Leaving = 2,
        }

        internal interface IMarked
        {
            ref Mark Marks { get; }
        }

        /// <summary>A clip that nothing in its presentation uses any more leaves its collection; in a
        /// gathering, once the outermost ends. Whether something uses it is read from its count.</summary>
        private static void LetGo(object clip)
        {
            if (gathering == 0 && !Changes.Within)
            {
                LetGo(new ReadOnlySpan<object>(ref clip));
                return;
            }
            if (clip is IMarked marked)
            {
                if ((marked.Marks & Mark.Gathered) != 0) return;
                marked.Marks |= Mark.Gathered;
            }
            Gathering().Add(clip);
        }

        /// <summary>The clips gathered so far: what the end of the gathering, or of the thread's
        /// outermost change, is to look at.</summary>
        private static List<object> Gathering()
        {
            if (gathering == 0) Changes.Leave();
            return gathered ??= new List<object>();
        }

        /// <summary>Looks at the clips, each once (the gathered list holds each once), outside of
        /// any gathering and change.</summary>
        private static void LetGo(ReadOnlySpan<object> clips)
        {
            // (The marks go first: a clip named no more as these are looked at is gathered anew.)
            foreach (object clip in clips)
                if (clip is IMarked marked) marked.Marks &= ~Mark.Gathered;
            List<(IList, object)> going = null;
            List<(object, Presentation, bool)> decided = null;
            // (What the lists a change touched hold is counted again once for all the clips looked at.)
            Reach.Settle();
            foreach (object clip in clips)
            {
                if (CollectionOf(clip) is not { } collection || PresentationOf(collection) is not Presentation deck) continue;
                // (A deck that holds clips is counted.)
                bool used = !Reach.In(deck) || Reach.In(clip);
                if (Decks.Faulted != null) (decided ??= new List<(object, Presentation, bool)>()).Add((clip, deck, used));
                if (used) continue;
                (going ??= TakeLeaving()).Add((collection, clip));
            }
            if (decided != null) Checked(decided);
            if (going == null) return;
            Leave(going);
            going.Clear();
            leaving = going;
        }

        /// <summary>The list of clips leaving that the thread's last let-go left empty (one on the way
        /// makes its own).</summary>
        [ThreadStatic] private static List<(IList, object)> leaving;

        private static List<(IList, object)> TakeLeaving()
        {
            var list = leaving ?? new List<(IList, object)>();
            leaving = null;
            return list;
        }

        /// <summary>How many clips leave their collections one by one, each looked for from the ends;
        /// more leave in one pass of each collection (a clear of many frames, each with its own
        /// picture, would shift the collection once for each).</summary>
        private const int FewLeaving = 4;

        /// <summary>The clips leave their collections, each keeping the collection it left: a few
        /// looked for from the ends, many in one pass of each collection they leave.</summary>
        private static void Leave(List<(IList Collection, object Clip)> going)
        {
            if (going.Count <= FewLeaving)
                foreach (var (collection, clip) in going) TakeOut(collection, clip, false);
            else
            {
                // (Of a kind of clip and a deck each: a few.)
                var collections = new List<IList>();
                foreach (var (collection, clip) in going)
                {
                    if (clip is IMarked marked) marked.Marks |= Mark.Leaving;
                    if (!collections.Contains(collection)) collections.Add(collection);
                }
                try
                {
                    foreach (IList collection in collections) TakeOut(collection, null, true);
                }
                finally
                {
                    foreach (var (_, clip) in going)
                        if (clip is IMarked marked) marked.Marks &= ~Mark.Leaving;
                }
            }
            foreach (var (collection, clip) in going)
                switch (clip)
                {
                    case PPImage image: image.LeftFrom = (ImageCollection)collection; break;
                    case Audio audio: audio.LeftFrom = (AudioCollection)collection; break;
                    case Video video: video.LeftFrom = (VideoCollection)collection; break;
                }
        }

        /// <summary>Takes the clip, or every clip marked as leaving, out of the collection.</summary>
        private static void TakeOut(IList collection, object clip, bool marked)
        {
            switch (collection)
            {
                case ImageCollection images:
                    if (!marked) images.RemoveFromEnds((IPPImage)clip);
                    else images.RemoveEach(Leaving);
                    break;
                case AudioCollection audios:
                    if (!marked) audios.RemoveFromEnds((IAudio)clip);
                    else audios.RemoveEach(Leaving);
                    break;
                case VideoCollection videos:
                    if (!marked) videos.RemoveFromEnds((IVideo)clip);
                    else videos.RemoveEach(Leaving);
                    break;
            }
        }

        private static bool Leaving(object clip) => clip is IMarked marked && (marked.Marks & Mark.Leaving) != 0;

        /// <summary>The one store of a field that names a clip (a picture's image, a frame's clip, a
        /// sound): where the holder lies in a counted deck, the clip is counted once more and the one
        /// it named before once less.</summary>
        internal static void Store<T>(object holder, ref T field, T clip) where T : class
        {
            T was = field;
            field = clip;
            Reach.Stored(holder, was, clip);
            // What Python made on its own and keeps apart lists the clips given under it, which a
            // deck that takes it looks at (see Pristine).
            if (clip != null && IsClip(clip) && !Reach.In(holder)) Pristine.Lists(Decks.Top(holder), clip);
        }

        /// <summary>Once a change stored a value in a field of the target: a clip named under it that
        /// came back to a collection that holds its data in another clip now is named as that clip
        /// (a clip that came back as itself needs nothing).</summary>
        internal static void Taken(object target, object value)
        {
            if (renamed is not { Count: > 0 } named) return;
            renamed = null;
            if (target == null || value is null or string or ValueType || !ModelType(value.GetType())) return;
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var holders = new List<(object Holder, object Clip)>();
            var walk = FieldWalk.Begin();
            // (A clip stored itself is named by the target.)
            if (IsClip(value)) holders.Add((target, value));
            else Walk(ref walk, value, null, clips, null, holders);
            walk.End();
            foreach (var (holder, clip) in holders)
                foreach (var (was, back) in named)
                {
                    if (!ReferenceEquals(clip, was)) continue;
                    foreach (FieldInfo field in ClipFields(holder.GetType()))
                        if (ReferenceEquals(field.GetValue(holder), clip))
                        {
                            field.SetValue(holder, back);
                            Reach.Stored(holder, clip, back);
                        }
                }
        }

        /// <summary>The test build's check of the decisions on clips (clip, deck, whether used)
        /// against a walk of each whole deck, one for all its clips decided on.</summary>
        private static void Checked(List<(object Clip, Presentation Deck, bool Used)> decided)
        {
            if (Decks.Faulted is not { } faulted) return;
            foreach (var group in decided.GroupBy(one => one.Deck))
            {
                var asked = new HashSet<object>(group.Select(one => one.Clip), ReferenceEqualityComparer.Instance);
                var found = UsedIn(group.Key, asked);
                foreach (var (clip, _, used) in group)
                {
                    if (!used) shownAtSave.Remove(clip);
                    if (found.Contains(clip) == used) continue;
                    faulted(used
                        ? $"A {clip.GetType().Name} that nothing in its deck uses was taken as used."
                        : $"A {clip.GetType().Name} that its deck still uses was taken as used by nothing in it.");
                }
            }
        }

        /// <summary>The test build's check, as a deck is saved, both ways: each clip its deck uses is
        /// known to be used (a route that gives a clip and tells nothing would let it go with a user
        /// left), and a clip that something in the deck showed at an earlier save and nothing shows
        /// now has left its collection (a route that takes a user away and tells nothing keeps it).
        /// The save counted what the touched lists hold again just before.</summary>
        internal static void CheckKnown(Presentation deck)
        {
            if (Decks.Faulted is not { } faulted || !HoldsClips(deck) || !Decks.Due(deck, checkedAt)) return;
            var uses = UsedIn(deck);
            foreach (object clip in uses)
                if (CollectionOf(clip) is { } collection && ReferenceEquals(PresentationOf(collection), deck) && Reach.In(deck) && !Reach.In(clip))
                    faulted($"A {clip.GetType().Name} that its deck uses is not known to be used.");
            foreach (IList collection in new IList[] { (IList)deck.Images, (IList)deck.Videos, (IList)deck.Audios })
                foreach (object clip in collection)
                {
                    if (uses.Contains(clip)) shownAtSave.AddOrUpdate(clip, deck);
                    else if (shownAtSave.TryGetValue(clip, out var shown) && ReferenceEquals(shown, deck))
                        faulted($"A {clip.GetType().Name} that nothing in its deck shows any more stayed in its collection.");
                }
        }

        /// <summary>For the test build's check: each deck's count of changes at its last check.</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<IPresentation, System.Runtime.CompilerServices.StrongBox<long>> checkedAt = new();

        /// <summary>For the test build's check: the deck in which a save found each clip shown, until
        /// the clip leaves its collection.</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<object, Presentation> shownAtSave = new();

        /// <summary>The collection the clip left when its last user went (kept by the clip itself): a
        /// copy of a user that went (a removed shape cloned back) brings the clip again.</summary>
        private static IList LeftFrom(object clip) => clip switch
        {
            PPImage image => image.LeftFrom,
            Audio audio => audio.LeftFrom,
            Video video => video.LeftFrom,
            _ => null,
        };

        /// <summary>Whether the clip left a collection other than the one given with its last user
        /// there: given to this one, it is a clip of its own with the same data, so that its deck
        /// can still take it back as itself.</summary>
        internal static bool LeftAnother(object clip, IList collection) =>
            clip is IHeldItem { TakenOut: true } && LeftFrom(clip) is { } from && !ReferenceEquals(from, collection);

        /// <summary>What a copy within a presentation holds for a clip that left it with its last
        /// user: the deck's item of the same data, the clip itself put back where none is; any other
        /// clip as it is.</summary>
        internal static object Back(object clip)
        {
            if (clip is not IHeldItem { TakenOut: true } || LeftFrom(clip) is not { } collection) return clip;
            return PutBack(clip, collection);
        }

        /// <summary>What the deck takes for a clip given to it that left its collection with its last
        /// user (see <see cref="Back"/>), or null for a clip that never was the deck's.</summary>
        internal static object Back(object clip, IPresentation into)
        {
            if (clip is not IHeldItem { TakenOut: true } || LeftFrom(clip) is not { } collection ||
                !ReferenceEquals(PresentationOf(collection), into))
                return null;
            return PutBack(clip, collection);
        }

        private static object PutBack(object clip, IList collection) => collection switch
        {
            ImageCollection images => images.AddImage((IPPImage)clip),
            AudioCollection audios => audios.AddAudio((IAudio)clip),
            VideoCollection videos => videos.AddVideo((IVideo)clip),
            _ => clip,
        };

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
            var walk = FieldWalk.Begin();
            Walk(ref walk, deck, deck, clips, asked);
            walk.End();
            return clips;
        }

        /// <summary>
        /// A walk over the fields a save writes, from the root through what it holds, that puts the
        /// clips it meets in `clips`: a link is not followed (what it leads to lies elsewhere and is
        /// met where it lies), but one to a clip is a use of it, as a clip met anywhere is. A walk of a
        /// whole deck (`deck` given) starts at its notes and handout masters too. The deck's own
        /// collections of clips are passed by. With `asked`, the walk ends once each clip asked of
        /// is met; with `named`, it adds each object that names a clip in a field, with the clip.
        /// </summary>
        private static void Walk(ref FieldWalk walk, object root, Presentation deck, HashSet<object> clips, HashSet<object> asked = null,
                                 List<(object, object)> named = null)
        {
            var uses = new Uses
            {
                Clips = clips, Asked = asked, Unmet = asked?.Count ?? -1, Holders = named,
                Images = deck?.Images, Videos = deck?.Videos, Audios = deck?.Audios,
            };
            uses.From(ref walk, root);
            if (deck != null)
            {
                // The notes and handout masters lie in the deck by their managers' links, which a
                // save follows to them.
                uses.From(ref walk, deck.MasterNotesSlideManager.MasterNotesSlide);
                uses.From(ref walk, deck.MasterHandoutSlideManager.MasterHandoutSlide);
            }
            walk.Run(ref uses);
        }

        /// <summary>What a walk for the clips used makes of each value it meets (see above).</summary>
        private ref struct Uses : FieldWalk.IVisitor
        {
            internal HashSet<object> Clips, Asked;
            internal int Unmet;
            internal List<(object, object)> Holders;
            internal object Images, Videos, Audios;

            public bool Done => Unmet == 0;

            public bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner)
            {
                if (IsClip(value))
                {
                    if (Holders != null && form.Kind == Kind.Fields) Holders.Add((holder, value));
                    Used(value);
                    return false;
                }
                return !link && !ReferenceEquals(value, Images) && !ReferenceEquals(value, Videos) && !ReferenceEquals(value, Audios);
            }

            internal void From(ref FieldWalk walk, object root)
            {
                if (IsClip(root)) Used(root);
                else walk.Push(root, null);
            }

            private void Used(object clip)
            {
                if (Clips.Add(clip) && Asked != null && Asked.Contains(clip)) Unmet--;
            }
        }
    }
}
