using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One ActiveX control: its name, class identifier, frame, picture, persistence and data keep
    /// what was set; its properties are a collection of its own.
    /// </summary>
    public partial class Control : IControl, ISlideComponent, IPresentationComponent
    {
        private readonly ControlPropertiesCollection properties;

        public Control() => properties = new ControlPropertiesCollection(this);

        public PersistenceType Persistence { get; set; } = PersistenceType.NOT_DEFINED;

        public string Name { get; set; }

        public Guid ClassId { get; set; }

        public IPictureFillFormat SubstitutePictureFormat { get; set => Parts.Store(this, ref field, value); }

        public IShapeFrame Frame { get; set => Parts.Store(this, ref field, value); }

        public IControlPropertiesCollection Properties => properties;

        public byte[] ActiveXControlBinary { get; set; }

        public IBaseSlide Slide { get; set; }

        public IPresentation Presentation { get; set; }

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;
    }

    /// <summary>
    /// The controls of a slide, in order: a control added takes its frame from the position and
    /// size given and goes last; removing one leaves the others in their order.
    /// </summary>
    public partial class ControlCollection : ModelCollection<IControl>, IControlCollection, IHolderOf
    {
        object IHolderOf.Holder => Slide;

        public ControlCollection() { }

        /// <summary>The controls of a slide, which its added controls are on.</summary>
        internal ControlCollection(IBaseSlide slide) => Slide = slide;

        internal IBaseSlide Slide { get; }

        public IControl AddControl(ControlType control_type, float x, float y, float width, float height)
        {
            var control = new Control
            {
                Name = $"{control_type}{Count}",
                Frame = new ShapeFrame(x, y, width, height, NullableBool.FALSE, NullableBool.FALSE, 0), Slide = Slide,
                Presentation = Slide?.Presentation,
            };
            Add(control);
            return control;
        }

        void IControlCollection.Remove(IControl item) => Remove(item);

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }

    /// <summary>
    /// The named string properties of a control, in the order they were first added; adding a name
    /// that is there replaces its value. Iterating gives "name=value" texts.
    /// </summary>
    public partial class ControlPropertiesCollection : IControlPropertiesCollection, IEnumerable, IHolderOf
    {
        private readonly List<KeyValuePair<string, string>> items = new List<KeyValuePair<string, string>>();

        /// <summary>The control whose properties these are, or null.</summary>
        [Link] private readonly Control control;

        public ControlPropertiesCollection() { }

        internal ControlPropertiesCollection(Control control) => this.control = control;

        object IHolderOf.Holder => control;

        public void Add(string name, string value)
        {
            if (name == null) throw new ArgumentNullException(nameof(name));
            int at = items.FindIndex(p => p.Key == name);
            var item = new KeyValuePair<string, string>(name, value);
            if (at < 0) items.Add(item);
            else items[at] = item;
        }

        public void Remove(string name) => items.RemoveAll(p => p.Key == name);

        public void Clear() => items.Clear();

        public ICollection NamesOfProperties => items.ConvertAll(p => p.Key);

        public int Count => items.Count;

        public IEnumerable AsIEnumerable => this;

        public IEnumerator GetEnumerator()
        {
            foreach (var item in items) yield return $"{item.Key}={item.Value}";
        }
    }
}
